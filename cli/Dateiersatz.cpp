// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dateiersatz.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace solar {

namespace {

// Returns 0 or the error number.
int SchreibeAlles(int fd, std::string_view inhalt) {
    while (!inhalt.empty()) {
        const ssize_t n = ::write(fd, inhalt.data(), inhalt.size());
        if (n >= 0)
            inhalt.remove_prefix(static_cast<std::size_t>(n));
        else if (errno != EINTR)
            return errno;
    }
    return 0;
}

std::string Grund(int nummer) {
    return std::strerror(nummer);
}

} // namespace

std::string ErsetzeDatei(const std::string& pfad, std::string_view inhalt) {
    namespace fs = std::filesystem;
    fs::path ziel(pfad);
    std::error_code fehler;
    if (fs::is_symlink(ziel, fehler))
        // A dangling link does not resolve; then the link itself is replaced.
        if (fs::path aufgeloest = fs::canonical(ziel, fehler); !fehler)
            ziel = aufgeloest;

    struct stat alt {};
    const bool da = ::stat(ziel.c_str(), &alt) == 0;
    if (!da && errno != ENOENT)
        return Grund(errno);
    if (da && !S_ISREG(alt.st_mode)) {
        // A folder refuses to be opened for writing, which gives its reason.
        const int fd = ::open(ziel.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            return Grund(errno);
        int nummer = SchreibeAlles(fd, inhalt);
        if (::close(fd) != 0 && nummer == 0)
            nummer = errno;
        return nummer == 0 ? std::string() : Grund(nummer);
    }
    // Renaming would replace a file its owner protected; writing into it would not.
    if (da && ::access(ziel.c_str(), W_OK) != 0)
        return Grund(errno);

    // A name of its own for each attempt: a run that was killed may have left one behind. Hidden, so that
    // a file manager does not show it for the moment it exists. Mode 0666 lets the umask decide, as for
    // any new file.
    const std::string stamm = ".solarzelle-cli-" + std::to_string(::getpid()) + "-";
    std::string neu;
    int fd = -1;
    for (int versuch = 0; fd < 0; ++versuch) {
        neu = (ziel.parent_path() / (stamm + std::to_string(versuch) + ".tmp")).string();
        fd = ::open(neu.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || versuch >= 100))
            return Grund(errno);
    }
    if (da) {
        // The replaced file's permissions and, where allowed, owner; a file system without them keeps
        // its own, which is no reason to fail.
        static_cast<void>(::fchown(fd, alt.st_uid, alt.st_gid));
        static_cast<void>(::fchmod(fd, alt.st_mode & 07777));
    }
    int nummer = SchreibeAlles(fd, inhalt);
    // On the disk before it takes the name, so that a crash leaves the old file or the new one.
    if (nummer == 0 && ::fsync(fd) != 0)
        nummer = errno;
    if (::close(fd) != 0 && nummer == 0)
        nummer = errno;
    if (nummer == 0 && ::rename(neu.c_str(), ziel.c_str()) != 0)
        nummer = errno;
    if (nummer != 0) {
        ::unlink(neu.c_str());
        return Grund(nummer);
    }
    return {};
}

} // namespace solar
