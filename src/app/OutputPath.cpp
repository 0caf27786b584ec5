#include "app/OutputPath.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "platform/HostProcess.h"
#include "platform/SafeText.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kProbePrefix = ".vorlu-write-test-";

std::string Because(const char* what, int err) { return std::string(what) + ": " + std::strerror(err); }

// A run killed between making its probe and removing it leaves the probe behind. Its pid is then
// dead, or it is this run's own (a pid comes round again, in a container at every start); the
// probe of another live run is that run's to remove.
void RemoveStaleProbes(const std::string& dir) {
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, kProbePrefix.size(), kProbePrefix) != 0) continue;
        const long pid = HostProcess::ParsePid(std::string_view(name).substr(kProbePrefix.size()));
        if (pid == 0) continue;
        if (pid == ::getpid() || !HostProcess::Running(pid)) ::unlink(it->path().c_str());
    }
}

}  // namespace

std::string OutputPath::CheckFolder(const std::string& folder) {
    const std::string dir = folder.empty() ? std::string(".") : folder;
    struct stat st {};
    if (::stat(dir.c_str(), &st) == 0) {
        if (!S_ISDIR(st.st_mode)) return "is not a folder";
    } else {
        std::error_code ec;
        fs::create_directories(dir, ec);
        if (ec) return "cannot be made: " + ec.message();
    }
    RemoveStaleProbes(dir);
    // Permission bits, read-only mounts and access lists all have their say in a real try.
    const std::string probe = (fs::path(dir) / (std::string(kProbePrefix) + std::to_string(::getpid()))).string();
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return Because("cannot be written", errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

std::string OutputPath::CheckFile(const std::string& file) {
    if (file.empty()) return "is no file name";
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return "is a folder";
        if (!S_ISREG(st.st_mode)) return "is not a regular file";
        // Opened to see, not truncated: a run that fails later keeps the old file.
        const int fd = ::open(file.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return Because("cannot be written", errno);
        ::close(fd);
        return {};
    }
    if (errno == ENOTDIR) return "has a file, not a folder, in its path";
    const fs::path parent = fs::path(file).parent_path();
    if (std::string why = CheckFolder(parent.empty() ? "." : parent.string()); !why.empty())
        return "is in the folder " + SafeText::QuotePath(parent.empty() ? "." : parent.string()) + ", which " + why;
    return {};
}
