#pragma once
#include <string_view>

// Processes named by the files they leave: the write probes, the store's scratch files and the
// folder lock carry the id of the game that made them, so that a later game can tell a file of a
// game still running from one that a killed game left behind.
class HostProcess {
public:
    HostProcess() = delete;

    // The id written as plain decimal digits (no sign, no leading zero, within a process id's
    // range); 0 for anything else.
    static long ParsePid(std::string_view text);
    // Whether a process of that id exists now; one of another user counts.
    static bool Running(long pid);
};
