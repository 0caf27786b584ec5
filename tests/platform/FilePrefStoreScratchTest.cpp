/*
 * Puts strays or another process's files on the store's scratch names, commits or reloads, and
 * checks the log, the folder listing and both generations. Scratch names end in a process id,
 * which is how a load tells leftovers from a save in progress: RunningProcess supplies a live id,
 * and ending it turns the same files into leftovers. The last test forks a second saver from the
 * fault hook, so that two commits overlap at a fixed step.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FilePrefStoreFixture.h"
#include "platform/FilePrefStore.h"
#include "platform/PrefFileFormat.h"

// The store's scratch files (the temporary file and the backup's new name) when something else
// holds their names: a stray the store did not make, or a second game on the folder.
namespace {

// A process that runs until End.
class RunningProcess {
public:
    // The child blocks reading an empty pipe and exits at end of file, so it also ends if the test
    // process dies. If the pipe cannot be made, pid() stays -1, which callers have to check.
    RunningProcess() {
        int fds[2];
        if (::pipe(fds) != 0) return;
        m_pid = ::fork();
        // The child must first close its own copy of the write end: read reports end of file only
        // when no copy is open.
        if (m_pid == 0) {
            ::close(fds[1]);
            char c;
            while (::read(fds[0], &c, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(fds[0]);
        m_write = fds[1];
    }
    ~RunningProcess() { End(); }
    // A second call returns at once, because m_write is -1 after the first. Waiting for the child
    // matters as much as ending it, since an exited process keeps its id until it is reaped.
    void End() {
        if (m_write < 0) return;
        ::close(m_write);
        m_write = -1;
        ::waitpid(m_pid, nullptr, 0);
    }
    pid_t pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    int m_write = -1;
};

// In sorted order, as Names returns them.
const std::vector<std::string> kSaveOnly = {"prefs.txt", "prefs.txt.bak"};

}  // namespace

TEST_F(FilePrefStoreTest, StrayOnAScratchNameIsSetAsideAndNeverBlocksSaving) {
    enum class Kind { Folder, Fifo, Link };
    struct Case {
        const char* name;
        fs::path stray;
        bool duringTheRun;  // made after the store was loaded
        Kind kind;
        const char* why;
    };
    const Case cases[] = {
        {"an older game's backup name, a folder", backup().string() + ".new", false, Kind::Folder, "is a folder"},
        {"the backup name, a folder", newBackup(), false, Kind::Folder, "is a folder"},
        {"the backup name, a folder made during the run", newBackup(), true, Kind::Folder, "is a folder"},
        {"the backup name, a link made during the run", newBackup(), true, Kind::Link, "is a symbolic link"},
        {"the temporary name, a folder made during the run", temp(), true, Kind::Folder, "is a folder"},
        {"the temporary name, a FIFO made during the run", temp(), true, Kind::Fifo, "is a FIFO, not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(m_dir);
        CommitBothGenerations();
        // Lies beside the scratch folder, not in it, so it stays out of Names and TearDown does
        // not remove it. As the link's target it would show a save written through the link.
        const fs::path elsewhere = m_dir.string() + "-elsewhere";
        WriteBytes(elsewhere, "not the game's");
        const auto makeStray = [&] {
            switch (c.kind) {
                case Kind::Folder: fs::create_directories(c.stray / "inside"); break;
                case Kind::Fifo: ASSERT_EQ(::mkfifo(c.stray.c_str(), 0644), 0); break;
                case Kind::Link: fs::create_symlink(elsewhere, c.stray); break;
            }
        };
        if (!c.duringTheRun) makeStray();
        const fs::path aside = c.stray.string() + ".unreadable";
        // The first run meets the stray and the second finds the name free again. They save slots
        // 3 and 4, which is why the backup must hold 3 at the end.
        for (int run = 0; run < 2; ++run) {
            FilePrefStore store(dir());
            if (run == 0 && c.duringTheRun) makeStray();
            store.SetInt("_SaveSlot", 3 + run);
            store.HostCommit();
            EXPECT_FALSE(store.commitPending()) << "run " << run;
        }
        ASSERT_FALSE(m_log.Lines().empty());
        EXPECT_EQ(m_log.Lines()[0], "[host] prefs: \"" + c.stray.string() + "\" " + c.why + "; set aside as \"" +
                                        aside.string() + "\"");
        // The log has not been cleared since the seeding, so this one line covers both runs: the
        // second has nothing to report.
        EXPECT_EQ(m_log.Lines().size(), 1u) << m_log.Lines().back();
        EXPECT_NE(fs::symlink_status(aside).type(), fs::file_type::not_found) << "what was set aside stays";
        if (c.kind == Kind::Folder) {
            EXPECT_TRUE(fs::exists(aside / "inside"));
        }
        EXPECT_EQ(ReadBytes(elsewhere), "not the game's");
        fs::remove(elsewhere);
        fs::remove_all(aside);
        EXPECT_EQ(Names(), kSaveOnly);
        Entries expected = kGenB;
        expected["_SaveSlot"] = 4;
        EXPECT_EQ(Reload(), expected);
        expected["_SaveSlot"] = 3;
        EXPECT_EQ(PrefFileFormat::Read(ReadBytes(backup())).entries, expected);
    }
}

TEST_F(FilePrefStoreTest, StrayThatCannotBeSetAsideFailsTheCommitUnderItsOwnName) {
    CommitBothGenerations();
    // The store is loaded before the stray exists, so it is the commit that runs into it.
    FilePrefStore store(dir());
    // Every name it could be set aside as is taken.
    WriteBytes(newBackup().string() + ".unreadable", "x");
    // Together with the plain suffix this takes 20 names, up to .unreadable.20.
    for (int n = 2; n <= 20; ++n) WriteBytes(newBackup().string() + ".unreadable." + std::to_string(n), "x");
    fs::create_directories(newBackup() / "inside");

    store.SetInt("_SaveSlot", 3);
    store.HostCommit();
    EXPECT_TRUE(store.commitPending());
    ASSERT_EQ(m_log.Lines().size(), 1u);
    EXPECT_EQ(m_log.Lines()[0],
              "[host] prefs: could not save to \"" + dir() + "\": \"" + newBackup().string() +
                  "\" is a folder and cannot be set aside: File exists; trying again at the next commit");
    // The failed commit has left the main file as it was, and no temporary file remains beside it.
    EXPECT_EQ(Reload(), kGenB);
    EXPECT_TRUE(fs::exists(newBackup() / "inside"));
    EXPECT_FALSE(fs::exists(temp()));

    fs::remove_all(newBackup());
    // Nothing new is set here: the change to slot 3 is still pending and goes through once the
    // name is free.
    store.HostCommit();
    EXPECT_FALSE(store.commitPending());
    EXPECT_EQ(Reload().at("_SaveSlot"), MemoryPrefStore::Value(3));
}

TEST_F(FilePrefStoreTest, ScratchFilesOfAnotherRunningGameAreLeftAloneUntilItIsGone) {
    CommitBothGenerations();
    RunningProcess other;
    ASSERT_GT(other.pid(), 0);
    const std::string pid = std::to_string(other.pid());
    const fs::path otherTemp = main().string() + ".tmp." + pid;
    const fs::path otherBackup = backup().string() + ".new." + pid;
    const std::string newer = PrefFileFormat::Write({{"_SaveSlot", 4}});
    WriteBytes(otherTemp, newer);
    // Imitates a commit stopped before its last rename: the old main file is linked under the
    // other process's backup name, a complete temporary file is waiting, and the main name is
    // empty.
    fs::create_hard_link(main(), otherBackup);
    fs::remove(main());

    EXPECT_EQ(Reload(), kGenA) << "a save in progress of another game is not this game's yet";
    EXPECT_EQ(ReadBytes(otherTemp), newer);
    EXPECT_TRUE(fs::exists(otherBackup));

    // A save cut short by a game that is gone is the newest generation there is.
    other.End();
    EXPECT_EQ(Reload(), (Entries{{"_SaveSlot", 4}}));
    EXPECT_EQ(Names(), kSaveOnly);
}

TEST_F(FilePrefStoreTest, TwoGamesSavingAtOnceNeverTakeEachOthersScratchFiles) {
    CommitBothGenerations();
    FilePrefStore store(dir());
    store.SetInt("Slot1_Exp", 5);
    // -1 does not decode as a normal exit, so the check below fails if the hook never forks.
    int otherStatus = -1;
    store.SetFaultHook([&](Step step) {
        // By this step the temporary file has been written but not yet renamed, so it is there for
        // the other game to take.
        if (step != Step::ReplaceMain) return Fault::None;
        // A second game on the folder (which the folder lock refuses) saves in the middle of this
        // game's commit.
        const pid_t pid = ::fork();
        // The child gets its own scratch names from its own process id. It leaves through _exit,
        // which skips the fixture's TearDown and so keeps the shared folder, and reports its
        // result as the exit code.
        if (pid == 0) {
            FilePrefStore other(dir());
            other.SetInt("_bSoundOn", 1);
            other.HostCommit();
            ::_exit(other.commitPending() ? 1 : 0);
        }
        ::waitpid(pid, &otherStatus, 0);
        return Fault::None;
    });
    store.HostCommit();
    EXPECT_TRUE(WIFEXITED(otherStatus) && WEXITSTATUS(otherStatus) == 0) << "the other game saved";
    EXPECT_FALSE(store.commitPending());
    EXPECT_TRUE(m_log.Lines().empty()) << m_log.Lines()[0];
    // This game replaces the main file after the other has finished, so its value is the one that
    // stays.
    EXPECT_EQ(Reload().at("Slot1_Exp"), MemoryPrefStore::Value(5));
    EXPECT_EQ(Names(), kSaveOnly);
}
