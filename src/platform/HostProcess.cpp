/*
 * Reads process ids strictly and tests whether one is live; the 0 that ParsePid gives for bad text
 * makes Running answer false.
 */
#include "platform/HostProcess.h"

#include <signal.h>

#include <cerrno>
#include <charconv>
#include <cstdint>

long HostProcess::ParsePid(std::string_view text) {
    if (text.empty() || text[0] < '1' || text[0] > '9') return 0;
    long pid = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), pid);
    // Leftover characters fail the whole text, so "12a" gives 0, not 12.
    if (ec != std::errc() || end != text.data() + text.size() || pid > static_cast<long>(INT32_MAX)) return 0;
    return pid;
}

bool HostProcess::Running(long pid) {
    // Signal 0 delivers nothing and only tests the target; EPERM means that it exists but may not
    // be signalled.
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}
