#pragma once
#include <memory>
#include <string>

// One game per data folder: two games on one folder would each save over the other's changes.
// The lock is an advisory lock (flock) on "prefs.txt.lock" in the folder, held while the object
// lives. It dies with its process, so the file a crashed game leaves behind blocks nobody; the
// file holds the process id of the game holding the lock, so that a second game can name it.
// The file itself is kept: removing it would let a third game lock a new file beside the held one.
class PrefFolderLock {
public:
    static constexpr const char* kFileName = "prefs.txt.lock";

    struct Result {
        // Empty when the folder is in use, or when it cannot be locked at all (logged: a file
        // system without locks runs the game unlocked).
        std::unique_ptr<PrefFolderLock> lock;
        bool inUse = false;
        long holder = 0;  // the process holding it, 0 when that cannot be told
    };

    // Never waits. Something that is no regular file on the lock's name is set aside first.
    static Result Acquire(const std::string& folder);

    ~PrefFolderLock();
    PrefFolderLock(const PrefFolderLock&) = delete;
    PrefFolderLock& operator=(const PrefFolderLock&) = delete;

    const std::string& path() const { return m_path; }

private:
    PrefFolderLock(std::string path, int fd) : m_path(std::move(path)), m_fd(fd) {}

    std::string m_path;
    int m_fd;
};
