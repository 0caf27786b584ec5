#include "platform/FilePrefStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/HostFile.h"
#include "platform/HostLog.h"
#include "platform/PrefFileFormat.h"
#include "platform/SafeText.h"

namespace {

using Header = PrefFileFormat::Result::Header;

void Log(const std::string& text) { HostLog::Write("[host] prefs: " + text); }

std::string Quoted(const std::string& path) { return SafeText::QuotePath(path); }

std::string ErrnoText() { return std::strerror(errno); }

std::string Count(size_t n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

// One of the store's files as found at start.
struct StoreFile {
    HostFile::Result read;
    PrefFileFormat::Result parsed;
    size_t entries = 0;  // as read, before any merge moves them

    bool present() const { return read.status != HostFile::Status::Missing; }
    bool readable() const { return read.ok(); }
    bool usable() const { return read.ok() && parsed.header != Header::Unsupported; }
    bool intact() const { return read.ok() && parsed.intact(); }
};

StoreFile ReadStoreFile(const std::string& path) {
    StoreFile f;
    f.read = HostFile::Read(path, FilePrefStore::kMaxFileBytes);
    if (f.read.ok()) {
        f.parsed = PrefFileFormat::Read(f.read.bytes);
        f.entries = f.parsed.entries.size();
        f.read.bytes.clear();
    }
    return f;
}

std::string Describe(const StoreFile& f, const char* verb) {
    const PrefFileFormat::Result& r = f.parsed;
    std::string text = std::to_string(f.entries) + (f.entries == 1 ? " entry " : " entries ") + verb;
    if (r.badLines > 0) text += ", " + Count(static_cast<size_t>(r.badLines), "bad line skipped", "bad lines skipped");
    if (r.header == Header::Damaged) text += ", header damaged";
    text += r.endLine ? ", end line there" : ", end line missing";
    return text;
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

// A new file with these bytes, synced; false with the reason in error.
bool WriteNewFile(const std::string& path, const std::string& bytes, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = ErrnoText();
        return false;
    }
    const bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok) error = ErrnoText();
    if (::close(fd) != 0 && ok) {
        error = ErrnoText();
        return false;
    }
    return ok;
}

// rename() that never replaces an existing file.
bool RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // The file system cannot refuse to replace by itself.
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

FilePrefStore::FilePrefStore(std::string folder)
    : m_folder(folder.empty() ? std::string(".") : std::move(folder)),
      m_mainPath((std::filesystem::path(m_folder) / kFileName).string()),
      m_backupPath(m_mainPath + ".bak"),
      m_tempPath(m_mainPath + ".tmp") {
    Load();
}

bool FilePrefStore::SetAside(const std::string& path, const std::string& why) {
    std::string target = path + ".unreadable";
    for (int n = 2; n <= 20; ++n) {
        if (RenameNoReplace(path, target)) {
            Log(Quoted(path) + " " + why + "; set aside as " + Quoted(target));
            return true;
        }
        if (errno != EEXIST) break;
        target = path + ".unreadable." + std::to_string(n);
    }
    Log(Quoted(path) + " " + why + " and cannot be set aside (" + ErrnoText() +
        "); nothing is saved in this run, so that it is not overwritten");
    return false;
}

void FilePrefStore::Load() {
    StoreFile main = ReadStoreFile(m_mainPath);
    StoreFile backup = ReadStoreFile(m_backupPath);
    const StoreFile temp = ReadStoreFile(m_tempPath);
    for (const auto& [file, path] : {std::pair<const StoreFile&, const std::string&>{main, m_mainPath},
                                     {backup, m_backupPath},
                                     {temp, m_tempPath}}) {
        if (file.present() && !file.readable() && !SetAside(path, file.read.error)) m_bSavingOff = true;
    }

    if (main.intact()) {
        m_memory.Replace(std::move(main.parsed.entries));
        return;
    }
    // Before the first save is in place (or after an older game was stopped between its
    // renames), a complete temporary file is the newest whole generation there is.
    if (!main.present() && temp.intact()) {
        Log(Quoted(m_mainPath) + " is missing; using the complete " + Quoted(m_tempPath) + " of a save cut short (" +
            Count(temp.entries, "entry", "entries") + ")");
        m_memory.Replace(temp.parsed.entries);
        return;
    }

    // Entries are never deleted, so every key of the previous generation still belongs to the
    // store; the damaged file's good entries are newer and win.
    std::map<std::string, MemoryPrefStore::Value> entries;
    if (main.usable()) entries = std::move(main.parsed.entries);
    size_t fromBackup = 0;
    if (backup.usable()) {
        entries.merge(backup.parsed.entries);
        fromBackup = backup.entries - backup.parsed.entries.size();
    }
    const std::string taken = Count(fromBackup, "entry", "entries") + " taken from the backup " + Quoted(m_backupPath);

    // Whenever the backup filled in, it is the last generation that could be read in full or in
    // part, and the file in the main place must not be moved over it.
    m_keepBackup = backup.usable();
    if (main.usable()) {
        Log(Quoted(m_mainPath) + " is damaged (" + Describe(main, "kept") + "); " +
            (backup.usable() ? taken : "there is no usable backup"));
    } else if (main.present() || backup.present() || temp.present()) {
        const std::string why = !main.present()   ? "is missing"
                                : !main.readable() ? "cannot be read"
                                                   : "has an unsupported version";
        Log(Quoted(m_mainPath) + " " + why + "; " +
            (backup.usable() ? "using the backup " + Quoted(m_backupPath) + " (" + Describe(backup, "read") + ")"
                             : "no usable backup either, starting empty"));
    }
    if (backup.usable() && !backup.intact())
        Log("the backup " + Quoted(m_backupPath) + " is damaged too (" + Describe(backup, "read") + ")");
    m_memory.Replace(std::move(entries));
}

void FilePrefStore::HostCommit() {
    if (m_dead || m_bSavingOff) return;
    if (!commitPending()) {
        if (m_bSyncPending) RetryFolderSync();
        return;
    }
    const uint64_t writes = m_memory.WriteCount();
    if (!Commit()) return;
    m_committedWrites = writes;
    if (m_failing && !m_bSyncPending) {
        Log("saved to " + Quoted(m_folder) + " again");
        m_failing = false;
    }
}

bool FilePrefStore::Failed(const std::string& what) {
    // A full disk fails every frame; one line per run of failures is enough.
    if (!m_failing) Log("could not save to " + Quoted(m_folder) + ": " + what + "; trying again at the next commit");
    m_failing = true;
    return false;
}

bool FilePrefStore::SyncFolder() {
    const Fault fault = Ask(CommitStep::SyncFolder);
    if (fault == Fault::Kill) {
        m_dead = true;
        return false;
    }
    const int dir = fault == Fault::Fail ? -1 : ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = dir >= 0 && ::fsync(dir) == 0;
    const std::string err = synced || fault == Fault::Fail ? "" : ": " + ErrnoText();
    if (dir >= 0) ::close(dir);
    if (synced) {
        m_bSyncPending = false;
        m_syncWait = 0;
        return true;
    }
    // The new file is in place and stays the save; only its name may not survive a power loss
    // yet. Rewriting it would not help, so only the sync is tried again, ever more rarely.
    m_syncWait = m_bSyncPending ? std::min(m_syncWait * 2, kMaxSyncWait) : 1;
    m_syncCountdown = m_syncWait;
    if (!m_failing)
        Log("saved to " + Quoted(m_folder) + ", but the folder cannot be synced" + err +
            "; the save may not survive a power loss, syncing again later");
    m_failing = true;
    m_bSyncPending = true;
    return false;
}

void FilePrefStore::RetryFolderSync() {
    if (m_syncCountdown > 0) {
        --m_syncCountdown;
        return;
    }
    if (SyncFolder() && m_failing) {
        Log("saved to " + Quoted(m_folder) + " again");
        m_failing = false;
    }
}

bool FilePrefStore::Commit() {
    const auto stop = [this](CommitStep step) {
        const Fault fault = Ask(step);
        if (fault == Fault::Kill) m_dead = true;
        return fault;
    };
    const std::string newBackup = m_backupPath + ".new";
    const auto giveUp = [&](const std::string& what) {
        ::unlink(newBackup.c_str());
        ::unlink(m_tempPath.c_str());
        return Failed(what);
    };

    std::error_code ec;
    std::filesystem::create_directories(m_folder, ec);
    const std::string bytes = PrefFileFormat::Write(m_memory.Entries());
    if (bytes.size() > kMaxFileBytes)
        return Failed("the save would be " + std::to_string(bytes.size()) + " bytes, more than the " +
                      std::to_string(kMaxFileBytes) + " a save file may hold");

    Fault fault = stop(CommitStep::WriteTemp);
    if (fault == Fault::Kill) return false;
    // Whatever was left under the temporary name (a file of a crashed save) goes first, so that
    // the new one is a fresh regular file.
    if (fault != Fault::Fail) ::unlink(m_tempPath.c_str());
    const int fd = fault == Fault::Fail
                       ? -1
                       : ::open(m_tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return Failed("cannot create " + Quoted(m_tempPath) + (fault == Fault::Fail ? "" : ": " + ErrnoText()));
    if (!WriteAll(fd, bytes)) {
        const std::string err = ErrnoText();
        ::close(fd);
        return giveUp("cannot write " + Quoted(m_tempPath) + ": " + err);
    }

    fault = stop(CommitStep::SyncTemp);
    if (fault == Fault::Kill) {
        ::close(fd);
        return false;
    }
    if (fault == Fault::Fail || ::fsync(fd) != 0) {
        const std::string err = fault == Fault::Fail ? "" : ": " + ErrnoText();
        ::close(fd);
        return giveUp("cannot sync " + Quoted(m_tempPath) + err);
    }
    if (::close(fd) != 0) return giveUp("cannot close " + Quoted(m_tempPath) + ": " + ErrnoText());

    // The backup becomes a second name of the current main file, so that "prefs.txt" itself is
    // never away.
    fault = stop(CommitStep::LinkBackup);
    if (fault == Fault::Kill) return false;
    if (fault == Fault::Fail) return giveUp("cannot keep the backup " + Quoted(m_backupPath));
    bool linked = false;
    if (!m_keepBackup) {
        ::unlink(newBackup.c_str());
        if (::link(m_mainPath.c_str(), newBackup.c_str()) == 0) {
            linked = true;
        } else if (errno != ENOENT) {
            // File systems without hard links get a copy.
            const HostFile::Result current = HostFile::Read(m_mainPath, kMaxFileBytes);
            std::string err = current.error;
            if (!current.ok() || !WriteNewFile(newBackup, current.bytes, err))
                return giveUp("cannot keep the backup " + Quoted(m_backupPath) + ": " + err);
            linked = true;
        }
    }

    fault = stop(CommitStep::MoveToBackup);
    if (fault == Fault::Kill) return false;
    if (fault == Fault::Fail || (linked && ::rename(newBackup.c_str(), m_backupPath.c_str()) != 0)) {
        const std::string err = fault == Fault::Fail ? "" : ": " + ErrnoText();
        return giveUp("cannot keep the backup " + Quoted(m_backupPath) + err);
    }
    // A rename between two names of one file (a crash left the backup linked to the main file)
    // does nothing and leaves the new name behind.
    if (linked) ::unlink(newBackup.c_str());

    fault = stop(CommitStep::ReplaceMain);
    if (fault == Fault::Kill) return false;
    if (fault == Fault::Fail || ::rename(m_tempPath.c_str(), m_mainPath.c_str()) != 0) {
        const std::string err = fault == Fault::Fail ? "" : ": " + ErrnoText();
        return giveUp("cannot replace " + Quoted(m_mainPath) + err);
    }
    m_keepBackup = false;

    // The commit is done once the new file has its name; a failed folder sync does not undo it.
    SyncFolder();
    return !m_dead;
}
