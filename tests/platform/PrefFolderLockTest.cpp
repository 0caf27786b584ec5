/*
 * Checks that one game at a time can hold a preference folder, using a forked child as the rival.
 * The child takes the lock and reports through a pipe, and the parent then tries the same folder,
 * kills the child and tries again. The lock file stays on disk after release, so ownership must
 * come from the live lock and not from the file being there. The second test puts various
 * leftovers under the lock file's name and expects the lock to be taken regardless.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "FilePrefStoreFixture.h"
#include "platform/PrefFolderLock.h"

namespace {

using PrefFolderLockTest = FilePrefStoreTest;

// Another game holding the lock on a folder until it is killed.
class LockingProcess {
public:
    // Returns only after the child has reported its attempt, so the caller can test locked()
    // without a race. The child then waits on a pipe that nothing is written to, keeping r and its
    // lock alive until it is killed. If a pipe cannot be made, locked() stays false.
    explicit LockingProcess(const std::string& folder) {
        int ready[2];
        int end[2];
        if (::pipe(ready) != 0 || ::pipe(end) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            const PrefFolderLock::Result r = PrefFolderLock::Acquire(folder);
            const char locked = r.lock ? 1 : 0;
            // _exit leaves without running exit handlers or flushing buffers copied from the test
            // process, which would otherwise repeat its output.
            if (::write(ready[1], &locked, 1) != 1) ::_exit(1);
            char c;
            while (::read(end[0], &c, 1) > 0) {
            }
            ::_exit(0);
        }
        char locked = 0;
        m_bLocked = ::read(ready[0], &locked, 1) == 1 && locked == 1;
        ::close(ready[0]);
        ::close(ready[1]);
        ::close(end[0]);
        m_end = end[1];
    }
    ~LockingProcess() { Kill(); }
    void Kill() {
        // Makes a second call harmless, as when the destructor follows an explicit Kill(). It also
        // keeps -1 away from kill(), where it would mean every process that may be signalled.
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        ::close(m_end);
        // Set only after waitpid, so the child is fully gone, along with its lock, when Kill()
        // returns.
        m_pid = -1;
    }
    pid_t pid() const { return m_pid; }
    bool locked() const { return m_bLocked; }

private:
    pid_t m_pid = -1;
    int m_end = -1;
    bool m_bLocked = false;
};

}  // namespace

TEST_F(PrefFolderLockTest, SecondGameOnAFolderIsRefusedAndToldWhichProcessHoldsIt) {
    fs::create_directories(m_dir);
    const fs::path lockFile = m_dir / PrefFolderLock::kFileName;
    const std::string me = std::to_string(::getpid());
    {
        LockingProcess other(dir());
        ASSERT_TRUE(other.locked());
        const PrefFolderLock::Result refused = PrefFolderLock::Acquire(dir());
        EXPECT_FALSE(refused.lock);
        EXPECT_TRUE(refused.inUse);
        EXPECT_EQ(refused.holder, other.pid());

        // The lock dies with its process; the file it leaves names a process that is gone.
        const std::string gone = std::to_string(other.pid()) + "\n";
        // The expected text is built before this call because pid() is -1 afterwards.
        other.Kill();
        EXPECT_EQ(ReadBytes(lockFile), gone);
    }
    PrefFolderLock::Result first = PrefFolderLock::Acquire(dir());
    ASSERT_TRUE(first.lock);
    EXPECT_EQ(ReadBytes(lockFile), me + "\n");

    // Two games in one process are two games as well.
    const PrefFolderLock::Result second = PrefFolderLock::Acquire(dir());
    // The lock has to conflict within one process too. A POSIX fcntl record lock belongs to the
    // whole process and would let this second attempt through.
    EXPECT_FALSE(second.lock);
    EXPECT_TRUE(second.inUse);
    EXPECT_EQ(second.holder, ::getpid());

    first.lock.reset();
    EXPECT_TRUE(fs::exists(lockFile)) << "the file stays for the next game";
    // The Result here is a temporary, so the lock it takes is released again at the end of the
    // statement.
    EXPECT_TRUE(PrefFolderLock::Acquire(dir()).lock);
    EXPECT_TRUE(m_log.Lines().empty()) << m_log.Lines()[0];
}

TEST_F(PrefFolderLockTest, LeftoverOnTheLockNameNeverBlocksTheGame) {
    enum class Kind { GoneHolder, Garbage, Folder, Fifo, Link };
    struct Case {
        const char* name;
        Kind kind;
        // Null for regular files, which are taken over in place and rewritten with the new process
        // id. The other kinds are moved aside and logged with this text.
        const char* why;  // why it is set aside, when it is
    };
    const Case cases[] = {
        {"the file of a game that is gone", Kind::GoneHolder, nullptr},
        {"a file of garbage", Kind::Garbage, nullptr},
        {"a folder", Kind::Folder, "is a folder"},
        {"a FIFO", Kind::Fifo, "is a FIFO, not a regular file"},
        {"a link", Kind::Link, "is a symbolic link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also clears whatever the previous case set aside, so the ".unreadable" name is free
        // again.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        const fs::path lockFile = m_dir / PrefFolderLock::kFileName;
        const fs::path elsewhere = m_dir / "elsewhere";
        // Target of the link case. Its text must survive, which shows that the lock was not
        // written through the link.
        WriteBytes(elsewhere, "not the game's");
        switch (c.kind) {
            case Kind::GoneHolder: WriteBytes(lockFile, std::to_string(GonePid()) + "\n"); break;
            case Kind::Garbage: WriteBytes(lockFile, "\xff\x00 no id\n\n"); break;
            // The inner folder makes it non-empty, so a plain remove would fail on it.
            case Kind::Folder: fs::create_directories(lockFile / "inside"); break;
            // Opening a FIFO can block until another process opens the other end, so a careless
            // open would hang here.
            case Kind::Fifo: ASSERT_EQ(::mkfifo(lockFile.c_str(), 0644), 0); break;
            case Kind::Link: fs::create_symlink(elsewhere, lockFile); break;
        }
        m_log.Clear();
        const PrefFolderLock::Result r = PrefFolderLock::Acquire(dir());
        ASSERT_TRUE(r.lock);
        EXPECT_EQ(ReadBytes(lockFile), std::to_string(::getpid()) + "\n");
        EXPECT_EQ(ReadBytes(elsewhere), "not the game's");
        if (c.why) {
            const fs::path aside = lockFile.string() + ".unreadable";
            ASSERT_EQ(m_log.Lines().size(), 1u);
            EXPECT_EQ(m_log.Lines()[0], "[host] prefs: \"" + lockFile.string() + "\" " + c.why + "; set aside as \"" +
                                            aside.string() + "\"");
            // symlink_status looks at the link itself instead of following it to its target.
            EXPECT_NE(fs::symlink_status(aside).type(), fs::file_type::not_found);
        } else {
            EXPECT_TRUE(m_log.Lines().empty()) << m_log.Lines()[0];
        }
    }
}
