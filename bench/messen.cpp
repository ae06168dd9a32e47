// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and writes its CPU time and peak memory to a file, as bench_rechner needs them: a
// process started by the bench itself would count the bench's own peak as its own, since Linux keeps the
// peak of the memory an exec replaces. Started from this small program, the program's figure is its own.
// Call: bench_messen RESULT PROGRAM [ARGUMENT...]; the exit status is the program's.
#include <cstdio>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 3)
        return 125;
    const pid_t pid = ::fork();
    if (pid < 0)
        return 126;
    if (pid == 0) {
        ::execv(argv[2], argv + 2);
        ::_exit(127);
    }
    int status = 0;
    rusage r{};
    if (::wait4(pid, &status, 0, &r) != pid)
        return 126;
    std::FILE* ergebnis = std::fopen(argv[1], "w");
    if (ergebnis == nullptr)
        return 126;
    // Peak resident set in KiB, user and system time in microseconds.
    std::fprintf(ergebnis, "%ld %lld %lld\n", r.ru_maxrss,
                 static_cast<long long>(r.ru_utime.tv_sec) * 1000000 + r.ru_utime.tv_usec,
                 static_cast<long long>(r.ru_stime.tv_sec) * 1000000 + r.ru_stime.tv_usec);
    std::fclose(ergebnis);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
