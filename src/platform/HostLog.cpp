/*
 * Each line goes to the installed sink, or to stderr with a newline added while none is set; the
 * sink is built on first use.
 */
#include "platform/HostLog.h"

#include <cstdio>
#include <utility>

namespace {
HostLog::Sink& CurrentSink() {
    static HostLog::Sink sink;
    return sink;
}
}  // namespace

void HostLog::Write(std::string_view line) {
    if (const Sink& sink = CurrentSink()) {
        sink(line);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

HostLog::Sink HostLog::SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}
