/*
 * Replays recorded input in the real game binary and compares the result with a stored recording.
 * Play runs the program in an emptied data folder and gathers its exit code, trace, output and
 * prefs.txt; Load reads the recording, and Save writes a run in its place. Compare goes through
 * the trace header, the samples, the end line and the prefs in that order and reports the first
 * stage that differs. The parsed pieces are views into the trace texts, so those texts must
 * outlive them.
 */
#include "ReplayCheck.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Keeps empty parts in the middle but drops one at the end: "a\n\nb\n" gives "a", "" and "b", and
// an empty text gives nothing. The parts point into the text passed in.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            if (start < text.size()) parts.push_back(text.substr(start));
            break;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

struct ParsedTrace {
    std::vector<std::string_view> header;
    std::vector<std::vector<std::string_view>> samples;
    std::vector<std::string_view> end;
};

// Sorts lines by how they start: "#" is header, "end " is the closing line, anything else a
// sample. Skipping empty lines means each sample has at least one field, which CompareSamples
// needs when it reads field 0.
ParsedTrace Parse(std::string_view text) {
    ParsedTrace trace;
    for (const std::string_view line : Split(text, '\n')) {
        if (line.empty()) continue;
        if (line[0] == '#') trace.header.push_back(line);
        else if (line.rfind("end ", 0) == 0) trace.end = Split(line.substr(4), ' ');
        else trace.samples.push_back(Split(line, ' '));
    }
    return trace;
}

std::string Quoted(std::string_view s) { return "`" + std::string(s) + "`"; }

std::string Differs(std::string_view where, std::string_view field, std::string_view recorded, std::string_view now) {
    return std::string(where) + ": field " + std::string(field) + " differs (recorded " + std::string(recorded) +
           ", now " + std::string(now) + ")";
}

// The column names of the header's last line ("# frame scene ...").
std::vector<std::string_view> Columns(const ParsedTrace& trace) {
    // Dropping the "#" lines the names up with the sample fields: name 0 is "frame", as field 0 is
    // the frame number.
    if (trace.header.empty()) return {};
    std::vector<std::string_view> columns = Split(trace.header.back(), ' ');
    if (!columns.empty()) columns.erase(columns.begin());
    return columns;
}

// Pairs the samples by position and stops at the first pair that differs, giving that pair's first
// differing field in full and the others by name. With the header "# frame scene", "12 A 3"
// against "12 B 4" gives "frame 12: field scene differs (recorded A, now B); also differ: #3".
std::string CompareSamples(const ParsedTrace& recorded, const ParsedTrace& now) {
    const std::vector<std::string_view> columns = Columns(recorded);
    const auto column = [&columns](size_t i) {
        // A field beyond the named columns is called by its place counted from 1, so index 2
        // becomes "#3".
        return i < columns.size() ? std::string(columns[i]) : "#" + std::to_string(i + 1);
    };
    const size_t count = std::max(recorded.samples.size(), now.samples.size());
    for (size_t i = 0; i < count; ++i) {
        if (i >= now.samples.size()) {
            const std::string_view frame = recorded.samples[i][0];
            return Differs("frame " + std::string(frame), "frame", frame, "none: the run ended before it");
        }
        if (i >= recorded.samples.size()) {
            const std::string_view frame = now.samples[i][0];
            return Differs("frame " + std::string(frame), "frame", "none: the recording ends before it", frame);
        }
        const std::vector<std::string_view>& r = recorded.samples[i];
        const std::vector<std::string_view>& n = now.samples[i];
        // Checked before the other fields, since values from two different frames would say
        // nothing about each other.
        if (r[0] != n[0]) return Differs("frame " + std::string(r[0]), "frame", r[0], n[0]);
        std::string message;
        std::string others;
        for (size_t c = 1; c < std::max(r.size(), n.size()); ++c) {
            // Rows may differ in length; the missing field counts as "none" and so as a
            // difference.
            const std::string_view rv = c < r.size() ? r[c] : "none";
            const std::string_view nv = c < n.size() ? n[c] : "none";
            if (rv == nv) continue;
            if (message.empty()) message = Differs("frame " + std::string(r[0]), column(c), rv, nv);
            else others += (others.empty() ? "" : ", ") + column(c);
        }
        if (!message.empty()) return others.empty() ? message : message + "; also differ: " + others;
    }
    return {};
}

std::string CompareEnd(const ParsedTrace& recorded, const ParsedTrace& now) {
    // The "=" must follow the key directly, so the key "a" does not match "ab=1". The size check
    // comes first because it keeps the index within the field.
    const auto value = [](const std::vector<std::string_view>& fields, std::string_view key) -> std::string_view {
        for (const std::string_view f : fields)
            if (f.size() > key.size() && f.substr(0, key.size()) == key && f[key.size()] == '=')
                return f.substr(key.size() + 1);
        return "none";
    };
    // Looks fields up by key, so their order does not matter. This pass finds values that changed
    // or are gone; the next one finds keys that only the new run has.
    for (const std::string_view f : recorded.end) {
        const std::string_view key = f.substr(0, f.find('='));
        if (value(recorded.end, key) != value(now.end, key))
            return Differs("end", key, value(recorded.end, key), value(now.end, key));
    }
    for (const std::string_view f : now.end) {
        const std::string_view key = f.substr(0, f.find('='));
        if (value(recorded.end, key) == "none") return Differs("end", key, "none", value(now.end, key));
    }
    // Fields without "=" read as "none" on both sides and pass the loops above, so an end line
    // made of such fields and present on one side only is caught here.
    if (recorded.end.empty() != now.end.empty())
        return Differs("end", "end", recorded.end.empty() ? "none" : "a line", now.end.empty() ? "none" : "a line");
    return {};
}

// A line of prefs.txt is "<crc> <payload>", the payload "i|s <key> <value>" or the header or end.
std::string_view Payload(std::string_view line) {
    // Leaves out the checksum, so that messages show the content alone; a line without a space is
    // returned whole.
    const size_t space = line.find(' ');
    return space == std::string_view::npos ? line : line.substr(space + 1);
}

// Names a line for the message: "1a2b i coins 5" gives "coins", a header or end line gives its
// first word, and an empty line gives "line".
std::string_view PrefKey(std::string_view line) {
    const std::vector<std::string_view> fields = Split(Payload(line), ' ');
    if (fields.size() >= 2 && (fields[0] == "i" || fields[0] == "s")) return fields[1];
    return fields.empty() ? std::string_view("line") : fields[0];
}

// Compares by position and over whole lines, checksum included. A line added in the middle is
// therefore reported where it pushes the recorded line out of place.
std::string ComparePrefs(std::string_view recorded, std::string_view now) {
    const std::vector<std::string_view> r = Split(recorded, '\n');
    const std::vector<std::string_view> n = Split(now, '\n');
    for (size_t i = 0; i < std::max(r.size(), n.size()); ++i) {
        if (i < r.size() && i < n.size() && r[i] == n[i]) continue;
        const std::string_view key = PrefKey(i < r.size() ? r[i] : n[i]);
        return Differs("prefs.txt", key, i < r.size() ? Quoted(Payload(r[i])) : "none",
                       i < n.size() ? Quoted(Payload(n[i])) : "none");
    }
    return {};
}

}  // namespace

fs::path ReplayCheck::Folder() { return fs::path(VORLU_SOURCE_DIR) / "tests" / "app" / "replay"; }

fs::path ReplayCheck::File(const Replay& replay, std::string_view suffix) {
    return Folder() / (std::string(replay.name) + std::string(suffix));
}

std::string ReplayCheck::RerecordCommand() {
    return "VORLU_UPDATE_REPLAY=1 ctest --test-dir " VORLU_BINARY_DIR " -R Replay";
}

// Unset, empty and "0" mean no; any other value means yes.
bool ReplayCheck::Updating() {
    const char* update = std::getenv("VORLU_UPDATE_REPLAY");
    return update && *update && std::string_view(update) != "0";
}

// A file that cannot be opened gives an empty text, so a run that wrote no trace shows up as a
// difference in Compare.
std::string ReplayCheck::ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

ReplayCheck::Run ReplayCheck::Play(const Replay& replay, const fs::path& inputFile, const fs::path& workDir) {
    Run run;
    const fs::path data = workDir / "data";
    const fs::path trace = workDir / "trace.txt";
    const fs::path output = workDir / "output.txt";
    // Nothing from an earlier run in the same folder may pass for a result of this one. The output
    // file needs no removal, as the shell empties it.
    fs::remove_all(data);
    fs::remove(trace);
    fs::create_directories(data);
    // Needs the new data folder, and must come before the game starts and reads its prefs.
    if (replay.startPrefs) fs::copy_file(File(replay, ".start-prefs.txt"), data / "prefs.txt");
    const std::string command =
        "env SDL_VIDEODRIVER=offscreen '" VORLU_BINARY_DIR "/vorlu' --headless --size 640x1136 --frames " +
        std::to_string(replay.frames) + " --seed " + std::to_string(replay.seed) + " --assets '" VORLU_BINARY_DIR
        "/assets' --data-dir '" + data.string() + "' --input '" + inputFile.string() + "' --trace '" +
        trace.string() + "' >'" + output.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    // The value from system is a wait status, not an exit code; -1 stands for a command that could
    // not be started or did not exit normally.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.trace = ReadFile(trace);
    run.output = ReadFile(output);
    if (fs::exists(data / "prefs.txt")) run.prefs = ReadFile(data / "prefs.txt");
    return run;
}

ReplayCheck::Recording ReplayCheck::Load(const Replay& replay) {
    return {ReadFile(File(replay, ".trace.txt")), ReadFile(File(replay, ".prefs.txt"))};
}

bool ReplayCheck::Save(const Replay& replay, const Run& run) {
    std::ofstream trace(File(replay, ".trace.txt"), std::ios::binary);
    trace << run.trace;
    std::ofstream prefs(File(replay, ".prefs.txt"), std::ios::binary);
    prefs << run.prefs;
    // Closing writes out what is still buffered, so a full disk may show only now; the streams are
    // therefore asked after it.
    trace.close();
    prefs.close();
    return trace.good() && prefs.good();
}

// Returns an empty text when all is equal. The header goes first because the samples take their
// column names from the recorded one, which by then is known to match. The exit code and the
// output are not looked at here, so they are left to the caller.
std::string ReplayCheck::Compare(std::string_view name, const Recording& recorded, const Run& now) {
    const ParsedTrace r = Parse(recorded.trace);
    const ParsedTrace n = Parse(now.trace);
    std::string difference;
    for (size_t i = 0; i < std::max(r.header.size(), n.header.size()) && difference.empty(); ++i) {
        if (i < r.header.size() && i < n.header.size() && r.header[i] == n.header[i]) continue;
        difference = Differs("the trace header", "header", i < r.header.size() ? Quoted(r.header[i]) : "none",
                             i < n.header.size() ? Quoted(n.header[i]) : "none");
    }
    if (difference.empty()) difference = CompareSamples(r, n);
    if (difference.empty()) difference = CompareEnd(r, n);
    if (difference.empty()) difference = ComparePrefs(recorded.prefs, now.prefs);
    if (difference.empty()) return {};
    return "replay " + std::string(name) + ": " + difference + "; if this change is intended, re-record with: " +
           RerecordCommand();
}
