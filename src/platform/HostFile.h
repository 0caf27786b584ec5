#pragma once
#include <cstddef>
#include <string>

// Reads of files the player can put anything in: only regular files are read, never more than a
// limit, and a FIFO or a device never blocks the game (the file is opened non-blocking and its
// type checked before a byte is read); and the renaming aside of what is in the game's way.
// Nothing here throws.
class HostFile {
public:
    enum class Status { Ok, Missing, NotRegular, TooLarge, Unreadable };

    struct Result {
        Status status = Status::Missing;
        std::string bytes;
        // Why, when the status is not Ok, to follow the file's name: "is a folder", "cannot be
        // opened: Permission denied", ...
        std::string error;
        bool ok() const { return status == Status::Ok; }
    };

    HostFile() = delete;

    // The whole file.
    static Result Read(const std::string& path, size_t maxBytes);
    // At most the first count bytes of a file of at most maxBytes (headers).
    static Result ReadStart(const std::string& path, size_t count, size_t maxBytes);
    // As Read, without reading: Ok when the file could be read.
    static Result Probe(const std::string& path, size_t maxBytes);

    // Renames whatever is at path to "<path>.<tag>", or "<path>.<tag>.2" up to ".20" when that is
    // taken, never replacing anything. False with the reason in error when it cannot be moved.
    static bool MoveAside(const std::string& path, const std::string& tag, std::string& target, std::string& error);
    // What a file of this type is, to follow its name: "is a folder", "is a FIFO, not a regular
    // file", ...
    static std::string TypeText(unsigned mode);
    // A rename that never replaces an existing file; false with errno set.
    static bool RenameNoReplace(const std::string& from, const std::string& to);
};
