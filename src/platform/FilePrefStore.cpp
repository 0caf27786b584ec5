#include "platform/FilePrefStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/HostFile.h"
#include "platform/HostLog.h"
#include "platform/HostProcess.h"
#include "platform/PrefFileFormat.h"
#include "platform/SafeText.h"

namespace {

using Header = PrefFileFormat::Result::Header;

void Log(const std::string& text) { HostLog::Write("[host] prefs: " + text); }

std::string Quoted(const std::string& path) { return SafeText::QuotePath(path); }

std::string ErrnoText() { return std::strerror(errno); }

std::string Count(size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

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

// A scratch file found at the start: the temporary file or the backup's new name of a save that
// was cut short, by this game or by an older one that named them without a process id.
struct Scratch {
    std::string path;  // empty once it was set aside or vanished
    bool temp = false;
    StoreFile file;    // temporary files only
    struct timespec modified {};
};

bool NewerThan(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

// Another game that is running now; its files are its own business.
bool RunningOther(std::string_view digits) {
    const long pid = HostProcess::ParsePid(digits);
    return pid != 0 && pid != ::getpid() && HostProcess::Running(pid);
}

std::vector<Scratch> FindScratch(const std::string& folder) {
    std::vector<Scratch> found;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        for (const bool temp : {true, false}) {
            const std::string base = std::string(FilePrefStore::kFileName) + (temp ? ".tmp" : ".bak.new");
            if (name.compare(0, base.size(), base) != 0) continue;
            const std::string_view rest = std::string_view(name).substr(base.size());
            const bool withPid = rest.size() > 1 && rest[0] == '.' &&
                                 rest.find_first_not_of("0123456789", 1) == std::string_view::npos;
            if (!rest.empty() && !withPid) continue;
            if (withPid && RunningOther(rest.substr(1))) continue;
            Scratch s;
            s.path = it->path().string();
            s.temp = temp;
            found.push_back(std::move(s));
        }
    }
    std::sort(found.begin(), found.end(), [](const Scratch& a, const Scratch& b) { return a.path < b.path; });
    return found;
}

std::string VersionText(int version) {
    return "is in save format version " + std::to_string(version) + ", not the " +
           std::to_string(PrefFileFormat::kVersion) + " this game reads";
}

}  // namespace

FilePrefStore::FilePrefStore(std::string folder)
    : m_folder(folder.empty() ? std::string(".") : std::move(folder)),
      m_mainPath((std::filesystem::path(m_folder) / kFileName).string()),
      m_backupPath(m_mainPath + ".bak"),
      m_tempPath(m_mainPath + ".tmp." + std::to_string(::getpid())),
      m_newBackupPath(m_backupPath + ".new." + std::to_string(::getpid())) {
    Load();
}

bool FilePrefStore::SetAside(const std::string& path, const std::string& tag, const std::string& why, bool guarded) {
    std::string target;
    std::string error;
    if (HostFile::MoveAside(path, tag, target, error)) {
        Log(Quoted(path) + " " + why + "; set aside as " + Quoted(target));
        return true;
    }
    if (guarded) {
        Log(Quoted(path) + " " + why + " and cannot be set aside (" + error +
            "); nothing is saved in this run, so that it is not overwritten");
        m_bSavingOff = true;
    } else {
        Log(Quoted(path) + " " + why + " and cannot be set aside (" + error + "); it is left as it is");
    }
    return false;
}

bool FilePrefStore::ClearScratch(const std::string& path, std::string& error) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return true;
        error = "cannot examine " + Quoted(path) + ": " + ErrnoText();
        return false;
    }
    // A regular file there is what a crashed save of a process with this id left.
    if (S_ISREG(st.st_mode)) {
        if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
        error = "cannot remove " + Quoted(path) + ": " + ErrnoText();
        return false;
    }
    std::string target;
    std::string why;
    if (HostFile::MoveAside(path, "unreadable", target, why)) {
        Log(Quoted(path) + " " + HostFile::TypeText(st.st_mode) + "; set aside as " + Quoted(target));
        return true;
    }
    error = Quoted(path) + " " + HostFile::TypeText(st.st_mode) + " and cannot be set aside: " + why;
    return false;
}

void FilePrefStore::Load() {
    StoreFile main = ReadStoreFile(m_mainPath);
    StoreFile backup = ReadStoreFile(m_backupPath);
    // What cannot be used goes out of the way, so that no commit writes over it: it may be the
    // only copy of a save, of this game or of a newer one.
    const auto screen = [this](const StoreFile& f, const std::string& path, bool guarded) {
        if (f.present() && !f.readable()) {
            SetAside(path, "unreadable", f.read.error, guarded);
            return false;
        }
        if (f.readable() && f.parsed.header == Header::Unsupported) {
            SetAside(path, "version-" + std::to_string(f.parsed.version), VersionText(f.parsed.version), guarded);
            return false;
        }
        return true;
    };
    screen(main, m_mainPath, true);
    screen(backup, m_backupPath, true);

    // The commits of this process only ever touch its own scratch names, so a scratch file that
    // cannot be set aside blocks nothing.
    std::vector<Scratch> scratch = FindScratch(m_folder);
    Scratch* newest = nullptr;
    for (Scratch& s : scratch) {
        struct stat st {};
        if (::lstat(s.path.c_str(), &st) != 0) {
            s.path.clear();
            continue;
        }
        if (s.temp) s.file = ReadStoreFile(s.path);
        if (!S_ISREG(st.st_mode)) {
            // Nothing the store made: a temporary file followed through a link is no save either.
            const bool refused = s.temp && s.file.present() && !s.file.readable();
            SetAside(s.path, "unreadable", refused ? s.file.read.error : HostFile::TypeText(st.st_mode), false);
            s.path.clear();
            continue;
        }
        if (s.temp && !screen(s.file, s.path, false)) {
            s.path.clear();
            continue;
        }
        s.modified = st.st_mtim;
        if (s.temp && s.file.intact() && (!newest || NewerThan(s.modified, newest->modified))) newest = &s;
    }
    const bool anyTemp = std::any_of(scratch.begin(), scratch.end(), [](const Scratch& s) { return s.temp; });

    // Before the first save is in place (or after a game was stopped between its renames), the
    // newest complete temporary file is the newest whole generation there is. It takes its place
    // at once: the first commit of this run must find a whole "prefs.txt", not remove the only
    // copy before its successor is whole.
    const Scratch* used = !main.present() && newest ? newest : nullptr;
    if (used) {
        const std::string taken = Quoted(m_mainPath) + " is missing; using the complete " + Quoted(used->path) +
                                  " of a save cut short (" + Count(used->file.entries, "entry", "entries") + ")";
        if (HostFile::RenameNoReplace(used->path, m_mainPath)) {
            Log(taken + ", now in its place");
            SyncFolder();
        } else if (used->path == m_tempPath) {
            Log(taken + ", which cannot be put in its place (" + ErrnoText() +
                "); nothing is saved in this run, so that it is not overwritten");
            m_bSavingOff = true;
        } else {
            Log(taken + ", which cannot be put in its place (" + ErrnoText() + "); it stays as it is");
        }
    }
    // The rest of a cut-short save is older than what is in place: the main file, or the one
    // just put there.
    for (const Scratch& s : scratch)
        if (!s.path.empty() && &s != used) ::unlink(s.path.c_str());

    if (used) {
        m_memory.Replace(used->file.parsed.entries);
        return;
    }
    if (main.intact()) {
        m_memory.Replace(std::move(main.parsed.entries));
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
    } else if (main.present() || backup.present() || anyTemp) {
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
    const std::string& newBackup = m_newBackupPath;
    const auto giveUp = [&](const std::string& what) {
        ::unlink(newBackup.c_str());
        ::unlink(m_tempPath.c_str());
        return Failed(what);
    };
    const auto because = [](Fault fault) { return fault == Fault::Fail ? std::string() : ": " + ErrnoText(); };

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
    std::string error;
    if (fault != Fault::Fail && !ClearScratch(m_tempPath, error)) return Failed(error);
    const int fd = fault == Fault::Fail
                       ? -1
                       : ::open(m_tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return Failed("cannot create " + Quoted(m_tempPath) + because(fault));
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
        const std::string err = because(fault);
        ::close(fd);
        return giveUp("cannot sync " + Quoted(m_tempPath) + err);
    }
    if (::close(fd) != 0) return giveUp("cannot close " + Quoted(m_tempPath) + ": " + ErrnoText());

    // The backup becomes a second name of the current main file, so that "prefs.txt" itself is
    // never away.
    fault = stop(CommitStep::LinkBackup);
    if (fault == Fault::Kill) return false;
    if (fault == Fault::Fail) return giveUp("cannot link " + Quoted(m_mainPath) + " as " + Quoted(newBackup));
    bool linked = false;
    if (!m_keepBackup) {
        if (!ClearScratch(newBackup, error)) return giveUp(error);
        if (::link(m_mainPath.c_str(), newBackup.c_str()) == 0) {
            linked = true;
        } else if (errno != ENOENT) {
            // File systems without hard links get a copy.
            const std::string linkErr = ErrnoText();
            const HostFile::Result current = HostFile::Read(m_mainPath, kMaxFileBytes);
            if (!current.ok())
                return giveUp("cannot link " + Quoted(m_mainPath) + " as " + Quoted(newBackup) + " (" + linkErr +
                              ") and it " + current.error);
            std::string err;
            if (!WriteNewFile(newBackup, current.bytes, err))
                return giveUp("cannot copy " + Quoted(m_mainPath) + " to " + Quoted(newBackup) + ": " + err);
            linked = true;
        }
    }

    fault = stop(CommitStep::MoveToBackup);
    if (fault == Fault::Kill) return false;
    if (fault == Fault::Fail || (linked && ::rename(newBackup.c_str(), m_backupPath.c_str()) != 0))
        return giveUp("cannot rename " + Quoted(newBackup) + " to " + Quoted(m_backupPath) + because(fault));
    // A rename between two names of one file (a crash left the backup linked to the main file)
    // does nothing and leaves the new name behind.
    if (linked) ::unlink(newBackup.c_str());

    fault = stop(CommitStep::ReplaceMain);
    if (fault == Fault::Kill) return false;
    if (fault == Fault::Fail || ::rename(m_tempPath.c_str(), m_mainPath.c_str()) != 0)
        return giveUp("cannot rename " + Quoted(m_tempPath) + " to " + Quoted(m_mainPath) + because(fault));
    m_keepBackup = false;

    // The commit is done once the new file has its name; a failed folder sync does not undo it.
    SyncFolder();
    return !m_dead;
}
