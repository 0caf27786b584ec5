/*
 * Reads regular files within a size limit and renames files out of the way. Probe, ReadStart and
 * Read go through Open, which checks type and size on the opened descriptor and hands it over only
 * on success; the caller then closes it. Failures come back as a status and a text in the Result.
 * MoveAside builds on RenameNoReplace and uses errno to tell a taken name from other errors.
 */
#include "platform/HostFile.h"

#include <fcntl.h>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace {

HostFile::Result Refused(HostFile::Status status, std::string error) {
    HostFile::Result r;
    r.status = status;
    r.error = std::move(error);
    return r;
}

std::string TypeText(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder";
    // Open follows links, so it does not get here with one; this serves modes passed to the public
    // TypeText.
    if (S_ISLNK(mode)) return "is a symbolic link";
    if (S_ISFIFO(mode)) return "is a FIFO, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a regular file";
    if (S_ISSOCK(mode)) return "is a socket, not a regular file";
    return "is not a regular file";
}

std::string TooLargeText(unsigned long long size, size_t maxBytes) {
    return "is " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) + " allowed";
}

// Opens and checks the file; fd is -1 unless the result is Ok.
HostFile::Result Open(const std::string& path, size_t maxBytes, int& fd, size_t& size) {
    // O_NONBLOCK lets the open of a FIFO return at once instead of waiting for a writer, O_NOCTTY
    // keeps a terminal from becoming the controlling one, and O_CLOEXEC closes the descriptor on
    // exec.
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR) return Refused(HostFile::Status::Missing, "does not exist");
        // Opening a socket fails with ENXIO, so fstat never gets to tell its type; the text is
        // made from the socket mode instead.
        if (err == ENXIO) return Refused(HostFile::Status::NotRegular, TypeText(S_IFSOCK));
        return Refused(HostFile::Status::Unreadable, std::string("cannot be opened: ") + std::strerror(err));
    }
    struct stat st {};
    HostFile::Result r;
    // Asking the descriptor rather than the path checks the very file that will be read, even if
    // the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0) {
        r = Refused(HostFile::Status::Unreadable, std::string("cannot be examined: ") + std::strerror(errno));
    } else if (!S_ISREG(st.st_mode)) {
        r = Refused(HostFile::Status::NotRegular, TypeText(st.st_mode));
    } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        r = Refused(HostFile::Status::TooLarge, TooLargeText(static_cast<unsigned long long>(st.st_size), maxBytes));
    } else {
        r.status = HostFile::Status::Ok;
        size = static_cast<size_t>(st.st_size);
        return r;
    }
    ::close(fd);
    // Callers take a negative fd as failure and would otherwise use a closed descriptor.
    fd = -1;
    return r;
}

}  // namespace

HostFile::Result HostFile::Probe(const std::string& path, size_t maxBytes) {
    int fd = -1;
    size_t size = 0;
    Result r = Open(path, maxBytes, fd, size);
    if (fd >= 0) ::close(fd);
    return r;
}

HostFile::Result HostFile::ReadStart(const std::string& path, size_t count, size_t maxBytes) {
    int fd = -1;
    size_t size = 0;
    Result r = Open(path, maxBytes, fd, size);
    if (fd < 0) return r;
    r.bytes.resize(std::min(count, size));
    size_t done = 0;
    while (done < r.bytes.size()) {
        const ssize_t n = ::read(fd, r.bytes.data() + done, r.bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // The text is built before close, which may change errno.
            const std::string err = std::string("cannot be read: ") + std::strerror(errno);
            ::close(fd);
            return Refused(Status::Unreadable, err);
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    r.bytes.resize(done);
    return r;
}

HostFile::Result HostFile::Read(const std::string& path, size_t maxBytes) {
    int fd = -1;
    size_t size = 0;
    Result r = Open(path, maxBytes, fd, size);
    if (fd < 0) return r;
    // The file may grow while it is read; one byte more than allowed is enough to know.
    const size_t cap = maxBytes < SIZE_MAX ? maxBytes + 1 : maxBytes;
    // The spare byte leaves room for the read that finds the end: a 100-byte file gets a 101-byte
    // buffer, so once 100 bytes are in, the next read can return 0 without regrowth.
    r.bytes.resize(size < cap ? size + 1 : cap);
    size_t done = 0;
    for (;;) {
        // A full buffer must grow first, as a read of zero bytes returns 0 and would pass for the
        // end of the file. With maxBytes 10, cap is 11: an eleventh byte stops the loop and gives
        // TooLarge.
        if (done == r.bytes.size()) {
            if (done >= cap) break;
            r.bytes.resize(std::min(cap, done + done / 2 + 4096));
        }
        const ssize_t n = ::read(fd, r.bytes.data() + done, r.bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            const std::string err = std::string("cannot be read: ") + std::strerror(errno);
            ::close(fd);
            return Refused(Status::Unreadable, err);
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    if (done > maxBytes)
        return Refused(Status::TooLarge,
                       "grew past the " + std::to_string(maxBytes) + " bytes allowed while it was read");
    r.bytes.resize(done);
    return r;
}

std::string HostFile::TypeText(unsigned mode) { return ::TypeText(static_cast<mode_t>(mode)); }

bool HostFile::RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // The file system cannot refuse to replace by itself.
    struct stat st {};
    // lstat also finds a dangling link, which stat would miss. EEXIST is what renameat2 reports
    // for a taken name, and MoveAside relies on it.
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool HostFile::MoveAside(const std::string& path, const std::string& tag, std::string& target, std::string& error) {
    target = path + "." + tag;
    for (int n = 2; n <= 20; ++n) {
        if (RenameNoReplace(path, target)) return true;
        // Only a taken name leads to another try: with the tag "bad", "a.bad" is followed by
        // "a.bad.2".
        if (errno != EEXIST) break;
        target = path + "." + tag + "." + std::to_string(n);
    }
    error = std::strerror(errno);
    target.clear();
    return false;
}
