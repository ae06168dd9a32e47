// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Standard input and output of the calculator as stream buffers on the process's file descriptors. The C
// library's streams only say that a read or write failed; these keep the system's reason for the message.
// Beside them the sources of typed loads, which read files and standard input through them.

#include "Zeilenleser.h"

#include <array>
#include <cstddef>
#include <functional>
#include <istream>
#include <memory>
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

// Where typed loads come from: one typed text, or a list of them, a line each, in a file or on standard
// input.
enum class Lastart { Text, Liste };

// A --load, --loads or --loads-from as given.
struct Lastquelle {
    Lastart art = Lastart::Text;
    std::string option; // as given, for the messages
    std::string wert;   // the typed text, or the file ("-": standard input)
};

// A typed load as read.
struct Last {
    std::string text;     // of one longer than Zeilengrenze only its start
    std::string herkunft; // where it stands, for a message: "--load ", "lasten.txt:3: "
    bool zuLang = false;  // longer than Zeilengrenze bytes
};

// A --load text, or a file or standard input read line by line as the rows are computed.
class Lastdatei {
public:
    Lastdatei(const Lastquelle& quelle, std::istream& ein);
    Lastdatei(const Lastdatei&) = delete;
    Lastdatei& operator=(const Lastdatei&) = delete;
    ~Lastdatei();

    // Opens and reads the first block; 0, or why that failed. Nothing is read before.
    int Bereit();

    // How a message names it.
    std::string Name() const;

    // The next load; false at the end. wartet is called before a read that may wait for the writer of a
    // pipe, so that what is computed so far can go out first.
    bool Naechste(Last& last, const std::function<void()>& wartet);

    // Why reading failed; 0 while it has not.
    int Fehlernummer() const;

    // Whether reading stopped at a line without an end within Abbruchgrenze bytes.
    bool Aufgegeben() const { return aufgegeben_; }

private:
    const Lastquelle& quelle_;
    int oeffnen_ = 0;
    int fd_ = -1;
    std::unique_ptr<Lesekanal> kanal_;
    std::unique_ptr<std::istream> datei_;
    std::istream* strom_ = nullptr;
    std::unique_ptr<Zeilenleser> leser_;
    bool gelesen_ = false;
    bool aufgegeben_ = false;
    std::size_t nummer_ = 0;
};

} // namespace solar
