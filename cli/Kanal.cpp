// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kanal.h"

#include <cerrno>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace solar {

namespace {

// Lines a list of loads may hold besides loads: empty ones, blanks only, and notes after "#".
bool ZaehltNicht(std::string_view zeile) {
    return zeile.starts_with('#') || zeile.find_first_not_of(" \t") == std::string_view::npos;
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
    strom_->peek();
    return Fehlernummer();
}

std::string Lastdatei::Name() const {
    return quelle_.wert == "-" ? std::string("die Standardeingabe") : "die Datei \"" + quelle_.wert + "\"";
}

bool Lastdatei::Naechste(std::string& text, std::string& herkunft, const std::function<void()>& wartet) {
    if (strom_ == nullptr) {
        if (gelesen_)
            return false;
        gelesen_ = true;
        text = quelle_.wert;
        herkunft = quelle_.option + " ";
        return true;
    }
    for (;;) {
        if (strom_->rdbuf()->in_avail() <= 0)
            wartet();
        if (!std::getline(*strom_, text))
            return false;
        // Standard input is named as "-" in the messages, like a file. Skipped lines keep their
        // numbers, so that a message names the line an editor shows.
        ++nummer_;
        // A byte order mark and CRs before the line ends come from Windows editors.
        if (nummer_ == 1 && text.starts_with("\xEF\xBB\xBF"))
            text.erase(0, 3);
        if (text.ends_with('\r'))
            text.pop_back();
        if (!ZaehltNicht(text)) {
            herkunft = quelle_.wert + ":" + std::to_string(nummer_) + ": ";
            return true;
        }
    }
}

int Lastdatei::Fehlernummer() const {
    // The reason a stream could not be read, where it knows one.
    const auto* kanal = strom_ != nullptr ? dynamic_cast<const Kanal*>(strom_->rdbuf()) : nullptr;
    return kanal ? kanal->Fehlernummer() : 0;
}

} // namespace solar
