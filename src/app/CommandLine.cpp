/*
 * Turns the arguments into Options or into one error text, and stops at the first problem. The
 * kOptions table says which names exist and whether they take a value; Parse looks each argument
 * up there, settles where its value comes from, and hands both to Apply, which converts and stores
 * it. HelpText prints the same table. Nothing here touches files or prints: whether a path is
 * usable is left to the caller.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <set>
#include <vector>

#include "platform/SafeText.h"

namespace {

// A Flag refuses a value and a Value insists on one; Parse enforces both before Apply runs.
enum class Kind { Flag, Value };

// One row of the option table. The argument text is the placeholder shown in the help and in the
// "needs a value" error.
struct OptionInfo {
    std::string_view name;
    Kind kind;
    std::string_view argument;
    std::string_view help;
};

// A new option needs a row here and a branch in Apply: with the row alone it would be accepted and
// do nothing. Rows appear in the help in this order. Defaults in the help texts are written by
// hand, so 180 has to follow kDefaultHeadlessFrames.
constexpr OptionInfo kOptions[] = {
    {"--headless", Kind::Flag, "", "run offscreen, without a window, as fast as possible at 1/60 s a frame"},
    {"--frames", Kind::Value, "N", "stop after N frames (headless default: 180)"},
    {"--screenshot", Kind::Value, "FILE", "write the last frame to FILE as PNG"},
    {"--input", Kind::Value, "FILE", "play scripted touches and keys from FILE (see README.md)"},
    {"--size", Kind::Value, "WxH", "screen size in pixels, e.g. 640x1136 (default: fit the desktop)"},
    {"--seed", Kind::Value, "N", "seed the random generator with N instead of the clock"},
    {"--data-dir", Kind::Value, "DIR", "keep the save data in DIR (default: the per-user data folder)"},
    {"--assets", Kind::Value, "DIR", "load images and sounds from DIR"},
    {"--trace", Kind::Value, "FILE", "write a state trace of the run to FILE, for the replay tests (see README.md)"},
    {"--trace-every", Kind::Value, "N", "one trace sample every N frames (default: 1)"},
    {"--help", Kind::Flag, "", "show this help and exit"},
    {"--version", Kind::Flag, "", "show the version and exit"},
};

// Matches the whole name exactly, with no abbreviations; null means there is no such option.
const OptionInfo* Find(std::string_view name) {
    for (const OptionInfo& o : kOptions)
        if (o.name == name) return &o;
    return nullptr;
}

std::string Q(std::string_view s) { return SafeText::Quote(s); }

// Digits only: no sign, no spaces, no trailing text.
bool ParseCount(std::string_view text, uint64_t& value) {
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Rejects numbers too large for 64 bits and leftovers such as the x in "12x". In that last
    // case value already holds 12, so callers may use it only after a true result.
    return ec == std::errc() && ptr == end;
}

// Splits at the first x: "640x1136" gives 640 and 1136, while "1x2x3" fails because "2x3" is not
// all digits.
bool ParseSize(std::string_view text, int& width, int& height) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    uint64_t w = 0, h = 0;
    if (!ParseCount(text.substr(0, x), w) || !ParseCount(text.substr(x + 1), h)) return false;
    // Compared while still 64 bits wide, so the casts below cannot cut anything off. Zero is
    // refused because 0 x 0 in Options stands for fitting the desktop.
    if (w < 1 || h < 1 || w > CommandLine::kMaxScreenSide || h > CommandLine::kMaxScreenSide) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// Stores one option, and returns an empty text on success or the error to show. Expects a name
// from the table; flags come with an empty value.
std::string Apply(CommandLine::Options& o, std::string_view name, std::string_view value) {
    // Refuses an empty value, as in "--trace=", because an empty text in Options means the option
    // was not given.
    const auto needsText = [&](std::string& target, std::string_view what) -> std::string {
        if (value.empty()) return std::string(name) + " needs " + std::string(what);
        target = std::string(value);
        return {};
    };
    if (name == "--headless") o.headless = true;
    else if (name == "--help") o.help = true;
    else if (name == "--version") o.version = true;
    else if (name == "--frames") {
        uint64_t n = 0;
        if (!ParseCount(value, n) || n == 0) return "--frames needs a whole number of at least 1, not " + Q(value);
        o.frames = n;
    } else if (name == "--seed") {
        uint64_t n = 0;
        if (!ParseCount(value, n)) return "--seed needs a whole number from 0 to 18446744073709551615, not " + Q(value);
        o.seed = n;
    } else if (name == "--trace-every") {
        uint64_t n = 0;
        if (!ParseCount(value, n) || n == 0)
            return "--trace-every needs a whole number of at least 1, not " + Q(value);
        o.tracePeriod = n;
    } else if (name == "--size") {
        if (!ParseSize(value, o.width, o.height))
            return "--size needs WIDTHxHEIGHT in pixels, each from 1 to " +
                   std::to_string(CommandLine::kMaxScreenSide) + ", not " + Q(value);
    } else if (name == "--screenshot") return needsText(o.screenshot, "a file name");
    else if (name == "--input") return needsText(o.inputFile, "a file name");
    else if (name == "--data-dir") return needsText(o.dataDir, "a folder");
    else if (name == "--assets") return needsText(o.assetsDir, "a folder");
    else if (name == "--trace") return needsText(o.traceFile, "a file name");
    return {};
}

}  // namespace

CommandLine::Result CommandLine::Parse(std::span<const std::string_view> args) {
    Result result;
    // Holds the table's names, without values, so "--size=1x1 --size 2x2" is caught as a repeat.
    std::set<std::string_view> seen;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        // Only the first equals sign splits, so "--data-dir=a=b" keeps "a=b" as its value.
        if (const size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        const OptionInfo* info = Find(name);
        if (!info) {
            result.error = arg.rfind("-", 0) == 0 ? "unknown option " + Q(name) : "unexpected argument " + Q(arg);
            return result;
        }
        if (!seen.insert(info->name).second) {
            result.error = std::string(info->name) + " is given twice";
            return result;
        }
        std::string_view value;
        if (info->kind == Kind::Flag) {
            if (inlineValue) {
                result.error = std::string(info->name) + " takes no value";
                return result;
            }
        } else if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
            // Takes the next argument and steps past it, so it is not read as an option itself.
            // One starting with "--" is not taken: "--trace --headless" reports a missing value,
            // and such a file name has to be written as --trace=--name.
            value = args[++i];
        } else {
            result.error = std::string(info->name) + " needs a value (" + std::string(info->argument) + ")";
            return result;
        }
        result.error = Apply(result.options, info->name, value);
        if (!result.ok()) return result;
    }
    // Checked after the loop so that the two options may come in either order.
    if (result.options.tracePeriod && result.options.traceFile.empty()) result.error = "--trace-every needs --trace";
    return result;
}

// Skips the program name; a null entry becomes an empty argument, which is then refused as
// unexpected. The views point into argv, but Options keeps its own copies of the texts.
CommandLine::Result CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    return Parse(std::span<const std::string_view>(args));
}

std::string CommandLine::HelpText(std::string_view program) {
    std::string text = "Usage: " + std::string(program) + " [options]\n\nOptions:\n";
    for (const OptionInfo& o : kOptions) {
        std::string left = "  " + std::string(o.name);
        if (!o.argument.empty()) left += " " + std::string(o.argument);
        // Pads to column 22: "  --headless" is 12 characters and gets 10 spaces. A longer left
        // side gets two spaces instead, so it never runs into the help text.
        if (left.size() < 22) left.resize(22, ' ');
        else left += "  ";
        text += left + std::string(o.help) + "\n";
    }
    text += "\nBad options, bad input files and paths the game cannot write to end it with exit code 2,\n"
            "before the first frame.\n";
    return text;
}
