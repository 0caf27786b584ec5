#pragma once
#include <string>

// Checks, before the first frame, that the game will be able to write where it was told to: a
// run should not end after minutes with "cannot write" about a path that was wrong from the
// start. Each check returns empty when all is well, else the reason, to follow the path in a
// message ("is not a folder", "cannot be written: Permission denied").
class OutputPath {
public:
    OutputPath() = delete;

    // A folder the game keeps files in; made when it does not exist yet. Tried with a probe file
    // of this process's pid, after the probes that killed runs left there are removed.
    static std::string CheckFolder(const std::string& folder);
    // A file the game will write (or replace) later; its folder is made when missing.
    static std::string CheckFile(const std::string& file);
};
