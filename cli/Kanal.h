// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Standard input and output of the calculator as stream buffers on the process's file descriptors. The C
// library's streams only say that a read or write failed; these keep the system's reason for the message.

#include <array>
#include <streambuf>
#include <string>

namespace solar {

class Kanal : public std::streambuf {
public:
    // The error number (errno) of the first failed read or write; 0 while none failed.
    int Fehlernummer() const { return fehlernummer_; }

protected:
    explicit Kanal(int fd) : fd_(fd) {}

    int fd_;
    int fehlernummer_ = 0;
    std::array<char, 1 << 16> puffer_{};
};

class Lesekanal final : public Kanal {
public:
    explicit Lesekanal(int fd) : Kanal(fd) {}

protected:
    int_type underflow() override;
};

// Written in blocks of the buffer's size and at pubsync(); after a failed write nothing more is written.
class Schreibkanal final : public Kanal {
public:
    explicit Schreibkanal(int fd);
    Schreibkanal(const Schreibkanal&) = delete;
    Schreibkanal& operator=(const Schreibkanal&) = delete;
    ~Schreibkanal() override;

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool Leere();
};

} // namespace solar
