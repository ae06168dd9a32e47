// SPDX-License-Identifier: GPL-3.0-or-later
// Forced into every file of the WebAssembly build: Debian's emscripten 3.1.6 ships libc++ 13, which lacks
// two C++20 pieces the program and its tests use. Inert with a newer libc++.
#pragma once

#include <version>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#include <thread>
#include <type_traits>
#include <utility>

namespace std {

template <class Ziel, class Quelle>
requires(sizeof(Ziel) == sizeof(Quelle) && is_trivially_copyable_v<Ziel> &&
         is_trivially_copyable_v<Quelle>) constexpr Ziel bit_cast(const Quelle& q) noexcept {
    return __builtin_bit_cast(Ziel, q);
}

// Joins on destruction; no stop tokens, which nothing here uses.
class jthread {
public:
    jthread() noexcept = default;
    template <class F, class... A>
    explicit jthread(F&& f, A&&... a) : t_(std::forward<F>(f), std::forward<A>(a)...) {}
    jthread(jthread&&) noexcept = default;
    jthread& operator=(jthread&& o) noexcept {
        if (t_.joinable())
            t_.join();
        t_ = std::move(o.t_);
        return *this;
    }
    ~jthread() {
        if (t_.joinable())
            t_.join();
    }
    bool joinable() const noexcept { return t_.joinable(); }
    void join() { t_.join(); }

private:
    thread t_;
};

} // namespace std
#endif
