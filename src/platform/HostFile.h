#pragma once
#include <cstddef>
#include <string>

// Reads of files the player can put anything in: only regular files are read, never more than a
// limit, and a FIFO or a device never blocks the game (the file is opened non-blocking and its
// type checked before a byte is read). Nothing here throws.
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
};
