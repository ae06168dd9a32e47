// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kanal.h"

#include <cerrno>

#include <unistd.h>

namespace solar {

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

} // namespace solar
