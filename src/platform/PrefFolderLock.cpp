#include "platform/PrefFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <cstring>
#include <filesystem>

#include "platform/HostFile.h"
#include "platform/HostLog.h"
#include "platform/HostProcess.h"
#include "platform/SafeText.h"

namespace {

void Log(const std::string& text) { HostLog::Write("[host] prefs: " + text); }

// The holder's process id as its file says, when that process is still there: a holder that
// has not written its id yet leaves the one of a game that is gone.
long HolderOf(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return 0;
    std::string_view id(text, static_cast<size_t>(n));
    id = id.substr(0, id.find('\n'));
    const long pid = HostProcess::ParsePid(id);
    return HostProcess::Running(pid) ? pid : 0;
}

}  // namespace

PrefFolderLock::Result PrefFolderLock::Acquire(const std::string& folder) {
    const std::string path = (std::filesystem::path(folder.empty() ? "." : folder) / kFileName).string();
    const std::string quoted = SafeText::QuotePath(path);
    Result result;
    int fd = -1;
    int openErr = 0;
    for (int attempt = 0; attempt < 2 && fd < 0; ++attempt) {
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
        openErr = errno;
        struct stat st {};
        if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) break;
        if (fd >= 0) ::close(fd);
        fd = -1;
        // A folder, a FIFO or a link on the name: nothing the game made.
        if (::lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) break;
        const std::string why = HostFile::TypeText(st.st_mode);
        std::string target;
        std::string error;
        if (!HostFile::MoveAside(path, "unreadable", target, error)) {
            Log(quoted + " " + why + " and cannot be set aside (" + error +
                "); a second game on this folder would not be noticed");
            return result;
        }
        Log(quoted + " " + why + "; set aside as " + SafeText::QuotePath(target));
    }
    if (fd < 0) {
        Log("cannot open the folder lock " + quoted + ": " + std::strerror(openErr) +
            "; a second game on this folder would not be noticed");
        return result;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        if (err == EWOULDBLOCK) {
            result.inUse = true;
            result.holder = HolderOf(fd);
        } else {
            Log("cannot lock " + quoted + ": " + std::strerror(err) +
                "; a second game on this folder would not be noticed");
        }
        ::close(fd);
        return result;
    }
    // The id is only for the message of a second game; the lock holds without it.
    const std::string pid = std::to_string(::getpid()) + "\n";
    [[maybe_unused]] const bool written =
        ::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size());
    result.lock.reset(new PrefFolderLock(path, fd));
    return result;
}

PrefFolderLock::~PrefFolderLock() { ::close(m_fd); }
