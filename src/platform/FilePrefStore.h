#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/IPrefStore.h"
#include "platform/MemoryPrefStore.h"

// The preference store of the real game: the in-memory store is the truth, and HostCommit makes
// it durable in a folder when something was written since the last good commit:
//   1. write "prefs.txt.tmp.<pid>" and fsync it,
//   2. hard-link the current "prefs.txt" as "prefs.txt.bak.new.<pid>" (a copy where links are
//      not supported) and
//   3. rename that over "prefs.txt.bak": the backup is now the previous generation, and
//      "prefs.txt" was never away,
//   4. rename the temporary file to "prefs.txt",
//   5. fsync the folder.
// The scratch names carry the process id, so that two games on one folder (which the game's
// folder lock refuses) never take each other's files. A crash between any two
// steps leaves a whole "prefs.txt" of the old or the new generation; before the first commit is
// in place, the newest complete temporary file is the save, and it is moved into its place at
// once. Scratch files of processes that are gone are removed at the start (those of a running
// game are left alone); anything else on a scratch name (a folder, a FIFO, a link) is set aside.
// A damaged file never stops the game: its good entries are kept and the backup fills in the
// rest. A file that cannot be read at all (a folder, a FIFO, no permission, far too large) is
// renamed aside as "<name>.unreadable", and one of another format version as
// "<name>.version-<n>", instead of being saved over. A failed commit is logged and tried again at
// the next one; a commit whose rename succeeded is done, and a failed folder sync after it is
// only retried, less and less often.
class FilePrefStore : public IPrefStore {
public:
    enum class CommitStep { WriteTemp, SyncTemp, LinkBackup, MoveToBackup, ReplaceMain, SyncFolder };
    enum class Fault {
        None,
        Fail,  // the step fails as a full disk or a vanished folder would
        Kill,  // the process dies before the step: files stay as they are, nothing more is written
    };
    // Test seam: asked before every commit step.
    using FaultHook = std::function<Fault(CommitStep step)>;

    static constexpr const char* kFileName = "prefs.txt";
    // Far more than the game ever writes; a larger file is not a save of this game.
    static constexpr size_t kMaxFileBytes = 16u << 20;
    // Commits to wait before the next try of a failed folder sync, at most (about 8 s of frames).
    static constexpr uint32_t kMaxSyncWait = 512;

    // Loads the store from the folder (created at the first commit if it does not exist).
    explicit FilePrefStore(std::string folder);

    bool HasKey(const std::string& key) const override { return m_memory.HasKey(key); }
    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const override {
        return m_memory.GetInt(key, defaultValue);
    }
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override {
        return m_memory.GetString(key, defaultValue);
    }
    void SetInt(const std::string& key, int32_t value) override { m_memory.SetInt(key, value); }
    void SetString(const std::string& key, const std::string& value) override { m_memory.SetString(key, value); }

    void HostCommit() override;

    void SetFaultHook(FaultHook hook) { m_faultHook = std::move(hook); }
    bool commitPending() const { return m_memory.WriteCount() != m_committedWrites; }
    // The last commit is in place, but the folder sync that makes its name durable failed.
    bool folderSyncPending() const { return m_bSyncPending; }
    const MemoryPrefStore& memory() const { return m_memory; }

    const std::string& folder() const { return m_folder; }
    const std::string& mainPath() const { return m_mainPath; }
    const std::string& backupPath() const { return m_backupPath; }
    const std::string& tempPath() const { return m_tempPath; }
    const std::string& newBackupPath() const { return m_newBackupPath; }

private:
    void Load();
    // Renames a file that cannot be used out of the way as "<path>.<tag>"; false (logged) when
    // that fails, and then saving is off when the commit would write over the file.
    bool SetAside(const std::string& path, const std::string& tag, const std::string& why, bool guarded);
    // Makes one of this process's scratch names free; false with the reason in error.
    bool ClearScratch(const std::string& path, std::string& error);
    // False when the commit failed (logged) or was cut short.
    bool Commit();
    bool KeepBackup(CommitStep& failedAt);
    bool SyncFolder();
    void RetryFolderSync();
    Fault Ask(CommitStep step) const { return m_faultHook ? m_faultHook(step) : Fault::None; }
    bool Failed(const std::string& what);

    MemoryPrefStore m_memory;
    std::string m_folder;
    std::string m_mainPath;
    std::string m_backupPath;
    std::string m_tempPath;
    std::string m_newBackupPath;
    FaultHook m_faultHook;
    uint64_t m_committedWrites = 0;
    // The main file was damaged, of another version or unreadable when loaded and the backup was
    // used: the next commit replaces the main file without turning it into the backup, which is
    // the better copy.
    bool m_keepBackup = false;
    bool m_failing = false;
    bool m_dead = false;
    // A file that could not be read could not be set aside either: saving would overwrite it.
    bool m_bSavingOff = false;
    bool m_bSyncPending = false;
    uint32_t m_syncWait = 0;
    uint32_t m_syncCountdown = 0;
};
