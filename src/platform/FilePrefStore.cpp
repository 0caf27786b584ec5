#include "platform/FilePrefStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/HostLog.h"
#include "platform/PrefFileFormat.h"

namespace {

void Log(const std::string& text) { HostLog::Write("[host] prefs: " + text); }

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

std::string ErrnoText() { return std::strerror(errno); }

// The whole file, or nothing when it does not exist or cannot be opened.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string Describe(const PrefFileFormat::Result& r) {
    std::string text = std::to_string(r.entries.size()) + " entries kept";
    if (r.badLines > 0) text += ", " + std::to_string(r.badLines) + " bad lines skipped";
    if (r.header == PrefFileFormat::Result::Header::Damaged) text += ", header damaged";
    if (!r.complete) text += ", end missing";
    return text;
}

}  // namespace

FilePrefStore::FilePrefStore(std::string folder)
    : m_folder(folder.empty() ? std::string(".") : std::move(folder)),
      m_mainPath((std::filesystem::path(m_folder) / kFileName).string()),
      m_backupPath(m_mainPath + ".bak"),
      m_tempPath(m_mainPath + ".tmp") {
    Load();
}

void FilePrefStore::Load() {
    using Header = PrefFileFormat::Result::Header;
    const std::optional<std::string> mainBytes = ReadFile(m_mainPath);
    PrefFileFormat::Result main;
    if (mainBytes) {
        main = PrefFileFormat::Read(*mainBytes);
        if (main.intact()) {
            m_memory.Replace(std::move(main.entries));
            return;
        }
    }

    // Entries are never deleted, so every key of the previous generation still belongs to the
    // store; the damaged file's good entries are newer and win.
    const std::optional<std::string> backupBytes = ReadFile(m_backupPath);
    PrefFileFormat::Result backup;
    if (backupBytes) backup = PrefFileFormat::Read(*backupBytes);
    const bool mainUsable = mainBytes && main.header != Header::Unsupported;
    const bool backupUsable = backupBytes && backup.header != Header::Unsupported;

    std::map<std::string, MemoryPrefStore::Value> entries;
    if (mainUsable) entries = std::move(main.entries);
    if (backupUsable) entries.merge(backup.entries);

    // Whenever the backup filled in, it is the last generation that could be read in full or in
    // part, and the file in the main place must not be moved over it.
    m_keepBackup = backupUsable;
    if (mainUsable) {
        Log(Quoted(m_mainPath) + " is damaged (" + Describe(main) + "); " +
            (backupUsable ? "the rest is taken from the backup" : "there is no usable backup"));
    } else if (mainBytes || backupBytes) {
        const std::string why = !mainBytes                          ? "is missing"
                                : main.header == Header::Unsupported ? "has an unsupported version"
                                                                     : "cannot be read";
        Log(Quoted(m_mainPath) + " " + why + "; " +
            (backupUsable ? "using the backup " + Quoted(m_backupPath) : "no usable backup either, starting empty"));
    }
    if (backupUsable && !backup.intact()) Log("the backup " + Quoted(m_backupPath) + " is damaged too (" + Describe(backup) + ")");
    m_memory.Replace(std::move(entries));
}

void FilePrefStore::HostCommit() {
    if (m_dead || !commitPending()) return;
    const uint64_t writes = m_memory.WriteCount();
    if (!Commit()) return;
    m_committedWrites = writes;
    if (m_failing) Log("saved to " + Quoted(m_folder) + " again");
    m_failing = false;
}

bool FilePrefStore::Failed(const std::string& what) {
    // A full disk fails every frame; one line per run of failures is enough.
    if (!m_failing) Log("could not save to " + Quoted(m_folder) + ": " + what + "; trying again at the next commit");
    m_failing = true;
    return false;
}

bool FilePrefStore::Commit() {
    const auto stop = [this](CommitStep step) {
        const Fault fault = Ask(step);
        if (fault == Fault::Kill) m_dead = true;
        return fault;
    };

    std::error_code ec;
    std::filesystem::create_directories(m_folder, ec);

    Fault fault = stop(CommitStep::WriteTemp);
    if (fault == Fault::Kill) return false;
    const int fd = fault == Fault::Fail ? -1 : ::open(m_tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Failed("cannot create " + Quoted(m_tempPath) + (fault == Fault::Fail ? "" : ": " + ErrnoText()));
    if (!WriteAll(fd, PrefFileFormat::Write(m_memory.Entries()))) {
        const std::string err = ErrnoText();
        ::close(fd);
        ::unlink(m_tempPath.c_str());
        return Failed("cannot write " + Quoted(m_tempPath) + ": " + err);
    }

    fault = stop(CommitStep::SyncTemp);
    if (fault == Fault::Kill) {
        ::close(fd);
        return false;
    }
    if (fault == Fault::Fail || ::fsync(fd) != 0) {
        const std::string err = fault == Fault::Fail ? "" : ": " + ErrnoText();
        ::close(fd);
        ::unlink(m_tempPath.c_str());
        return Failed("cannot sync " + Quoted(m_tempPath) + err);
    }
    if (::close(fd) != 0) {
        const std::string err = ErrnoText();
        ::unlink(m_tempPath.c_str());
        return Failed("cannot close " + Quoted(m_tempPath) + ": " + err);
    }

    fault = stop(CommitStep::MoveToBackup);
    if (fault == Fault::Kill) return false;
    if (!m_keepBackup) {
        if (fault == Fault::Fail || (::rename(m_mainPath.c_str(), m_backupPath.c_str()) != 0 && errno != ENOENT)) {
            const std::string err = fault == Fault::Fail ? "" : ": " + ErrnoText();
            ::unlink(m_tempPath.c_str());
            return Failed("cannot keep the backup " + Quoted(m_backupPath) + err);
        }
    }

    fault = stop(CommitStep::ReplaceMain);
    if (fault == Fault::Kill) return false;
    if (fault == Fault::Fail || ::rename(m_tempPath.c_str(), m_mainPath.c_str()) != 0) {
        const std::string err = fault == Fault::Fail ? "" : ": " + ErrnoText();
        ::unlink(m_tempPath.c_str());
        return Failed("cannot replace " + Quoted(m_mainPath) + err);
    }
    m_keepBackup = false;

    fault = stop(CommitStep::SyncFolder);
    if (fault == Fault::Kill) return false;
    const int dir = fault == Fault::Fail ? -1 : ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = dir >= 0 && ::fsync(dir) == 0;
    const std::string err = synced || fault == Fault::Fail ? "" : ": " + ErrnoText();
    if (dir >= 0) ::close(dir);
    // The new file is in place but its name may not survive a power loss yet.
    if (!synced) return Failed("cannot sync the folder" + err);
    return true;
}
