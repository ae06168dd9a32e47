// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of bench_rechner: the smallest C++ program that prints a line, built like the calculator.
#include <iostream>

int main() {
    std::cout << "Hallo\n";
}
