// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kanal.h"

#include <cerrno>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace solar {

namespace {

// Lines a list of loads may hold besides loads: empty ones, blanks only, and notes after "#", indented
// or not.
bool ZaehltNicht(std::string_view zeile) {
    const std::size_t erstes = zeile.find_first_not_of(" \t");
    return erstes == std::string_view::npos || zeile[erstes] == '#';
}

} // namespace

Lesekanal::int_type Lesekanal::underflow() {
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    if (fehlernummer_ != 0)
        return traits_type::eof();
    for (;;) {
        const ssize_t n = ::read(fd_, puffer_.data(), puffer_.size());
        if (n > 0) {
            setg(puffer_.data(), puffer_.data(), puffer_.data() + n);
            return traits_type::to_int_type(*gptr());
        }
        if (n == 0)
            return traits_type::eof();
        if (errno != EINTR) {
            fehlernummer_ = errno;
            return traits_type::eof();
        }
    }
}

Schreibkanal::Schreibkanal(int fd) : Kanal(fd) {
    setp(puffer_.data(), puffer_.data() + puffer_.size());
}

Schreibkanal::~Schreibkanal() {
    // Whoever cares about the outcome has called pubsync(); here only the rest goes out.
    Leere();
}

bool Schreibkanal::Leere() {
    const char* anfang = pbase();
    const char* const ende = pptr();
    while (fehlernummer_ == 0 && anfang < ende) {
        const ssize_t n = ::write(fd_, anfang, static_cast<std::size_t>(ende - anfang));
        if (n >= 0)
            anfang += n;
        else if (errno != EINTR)
            fehlernummer_ = errno;
    }
    setp(puffer_.data(), puffer_.data() + puffer_.size());
    return fehlernummer_ == 0;
}

Schreibkanal::int_type Schreibkanal::overflow(int_type c) {
    if (!Leere())
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof()))
        sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
}

int Schreibkanal::sync() {
    return Leere() ? 0 : -1;
}

Lastdatei::Lastdatei(const Lastquelle& quelle, std::istream& ein) : quelle_(quelle) {
    if (quelle.art == Lastart::Text)
        return;
    if (quelle.wert == "-") {
        strom_ = &ein;
        return;
    }
    fd_ = ::open(quelle.wert.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        oeffnen_ = errno;
        return;
    }
    // A folder opens; reading it fails with its own reason.
    kanal_ = std::make_unique<Lesekanal>(fd_);
    datei_ = std::make_unique<std::istream>(kanal_.get());
    strom_ = datei_.get();
}

Lastdatei::~Lastdatei() {
    if (fd_ >= 0)
        ::close(fd_);
}

int Lastdatei::Bereit() {
    if (oeffnen_ != 0 || strom_ == nullptr)
        return oeffnen_;
    if (strom_->rdbuf() == nullptr)
        return EBADF;
    leser_ = std::make_unique<Zeilenleser>(*strom_->rdbuf());
    strom_->rdbuf()->sgetc();
    return Fehlernummer();
}

std::string Lastdatei::Name() const {
    return quelle_.wert == "-" ? std::string("die Standardeingabe") : "die Datei \"" + quelle_.wert + "\"";
}

bool Lastdatei::Naechste(Last& last, const std::function<void()>& wartet) {
    if (strom_ == nullptr) {
        if (gelesen_)
            return false;
        gelesen_ = true;
        last.text = quelle_.wert;
        last.zuLang = last.text.size() > Zeilengrenze;
        if (last.zuLang)
            last.text.resize(Zeilengrenze + 1);
        last.herkunft = quelle_.option + " ";
        return true;
    }
    // Nothing is read from a source that was not made ready.
    while (leser_ != nullptr) {
        const Zeilenart art = leser_->Lies(last.text, wartet);
        if (art == Zeilenart::Ende)
            return false;
        aufgegeben_ = art == Zeilenart::OhneEnde;
        last.zuLang = art != Zeilenart::Zeile;
        // Standard input is named as "-" in the messages, like a file. Skipped lines keep their
        // numbers, so that a message names the line an editor shows.
        ++nummer_;
        // A byte order mark and CRs before the line ends come from Windows editors.
        if (nummer_ == 1 && last.text.starts_with("\xEF\xBB\xBF"))
            last.text.erase(0, 3);
        if (last.text.ends_with('\r'))
            last.text.pop_back();
        if (last.zuLang || !ZaehltNicht(last.text)) {
            last.herkunft = quelle_.wert + ":" + std::to_string(nummer_) + ": ";
            return true;
        }
    }
    return false;
}

int Lastdatei::Fehlernummer() const {
    // The reason a stream could not be read, where it knows one.
    const auto* kanal = strom_ != nullptr ? dynamic_cast<const Kanal*>(strom_->rdbuf()) : nullptr;
    return kanal ? kanal->Fehlernummer() : 0;
}

} // namespace solar
