#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/IPrefStore.h"
#include "platform/MemoryPrefStore.h"

// The preference store of the real game: the in-memory store is the truth, and HostCommit makes
// it durable in a folder when something was written since the last good commit:
//   1. write "prefs.txt.tmp" and fsync it,
//   2. move the current "prefs.txt" to "prefs.txt.bak" (the previous generation),
//   3. rename the temporary file to "prefs.txt",
//   4. fsync the folder.
// A crash between any two steps leaves either the old or the new generation readable. A damaged
// file never stops the game: its good entries are kept and the backup fills in the rest. A failed
// commit is logged and tried again at the next one.
class FilePrefStore : public IPrefStore {
public:
    enum class CommitStep { WriteTemp, SyncTemp, MoveToBackup, ReplaceMain, SyncFolder };
    enum class Fault {
        None,
        Fail,  // the step fails as a full disk or a vanished folder would
        Kill,  // the process dies before the step: files stay as they are, nothing more is written
    };
    // Test seam: asked before every commit step.
    using FaultHook = std::function<Fault(CommitStep step)>;

    static constexpr const char* kFileName = "prefs.txt";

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
    const MemoryPrefStore& memory() const { return m_memory; }

    const std::string& folder() const { return m_folder; }
    const std::string& mainPath() const { return m_mainPath; }
    const std::string& backupPath() const { return m_backupPath; }
    const std::string& tempPath() const { return m_tempPath; }

private:
    void Load();
    // False when the commit failed (logged) or was cut short.
    bool Commit();
    Fault Ask(CommitStep step) const { return m_faultHook ? m_faultHook(step) : Fault::None; }
    bool Failed(const std::string& what);

    MemoryPrefStore m_memory;
    std::string m_folder;
    std::string m_mainPath;
    std::string m_backupPath;
    std::string m_tempPath;
    FaultHook m_faultHook;
    uint64_t m_committedWrites = 0;
    // The main file was damaged, of another version or unreadable when loaded and the backup was
    // used: the next commit replaces the main file without turning it into the backup, which is
    // the better copy.
    bool m_keepBackup = false;
    bool m_failing = false;
    bool m_dead = false;
};
