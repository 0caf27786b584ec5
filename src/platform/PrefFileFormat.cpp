/*
 * Turns a map of preference entries into checksummed text lines and back. Write escapes each key
 * and text, builds one payload per entry and passes it to AppendLine, which puts the CRC in front.
 * Read goes the other way: CheckedPayload verifies a line, SplitFields cuts it at the spaces, and
 * Unescape or ParseWhole decodes the fields. Splitting must come before unescaping, because a
 * decoded key may itself hold spaces. A line that fails a step is counted and skipped, so one
 * damaged line does not cost the others.
 */
#include "platform/PrefFileFormat.h"

#include <array>
#include <charconv>
#include <vector>

namespace {

constexpr std::string_view kMagic = "vorlu-prefs";

constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        // Bits leave at the low end, so this is the reflected form of the CRC-32 polynomial; Crc32
        // has to shift right to match.
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xedb88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

// Escape and Unescape both ask this test, so what one writes bare the other accepts bare. Changing
// it makes files already written with the old rule partly unreadable.
bool NeedsEscape(unsigned char c) { return c < 0x21 || c == 0x7f || c == '%'; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void AppendHex(std::string& out, uint32_t value, int digits) {
    static constexpr char kDigits[] = "0123456789abcdef";
    // Highest digit first, padded with zeros: value 0x0a with two digits gives "0a". The fixed
    // width is what lets CheckedPayload find the space at index 8.
    for (int i = digits - 1; i >= 0; --i) out.push_back(kDigits[(value >> (4 * i)) & 0xfu]);
}

void AppendLine(std::string& out, std::string_view payload) {
    AppendHex(out, PrefFileFormat::Crc32(payload), 8);
    out.push_back(' ');
    out.append(payload);
    out.push_back('\n');
}

// Splits on single spaces; an escaped field never holds one, so empty fields are real.
std::vector<std::string_view> SplitFields(std::string_view text) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (;;) {
        const size_t space = text.find(' ', start);
        if (space == std::string_view::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, space - start));
        start = space + 1;
    }
}

template <class T>
bool ParseWhole(std::string_view text, T& value) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The number must fill the whole field: "12x" stops before its end and fails, as do a leading
    // space or plus sign and a value too large for T.
    return ec == std::errc() && ptr == end;
}

// The payload of a line whose CRC matches, else false.
bool CheckedPayload(std::string_view line, std::string_view& payload) {
    // Eight digits and the space are nine characters, so a line of exactly nine has an empty
    // payload and can still pass.
    if (line.size() < 9 || line[8] != ' ') return false;
    uint32_t crc = 0;
    for (size_t i = 0; i < 8; ++i) {
        const int v = HexValue(line[i]);
        // HexValue takes both cases for the sake of Unescape, but AppendHex writes lower case
        // only, so a capital here means the line was altered.
        if (v < 0 || (line[i] >= 'A' && line[i] <= 'F')) return false;
        crc = (crc << 4) | static_cast<uint32_t>(v);
    }
    payload = line.substr(9);
    return PrefFileFormat::Crc32(payload) == crc;
}

}  // namespace

uint32_t PrefFileFormat::Crc32(std::string_view bytes) {
    uint32_t c = 0xffffffffu;
    for (const char ch : bytes) c = kCrcTable[(c ^ static_cast<unsigned char>(ch)) & 0xffu] ^ (c >> 8);
    // With the starting value and this final inversion it is the common CRC-32: "123456789" gives
    // cbf43926.
    return c ^ 0xffffffffu;
}

std::string PrefFileFormat::Escape(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (const char ch : raw) {
        const auto c = static_cast<unsigned char>(ch);
        if (NeedsEscape(c)) {
            out.push_back('%');
            AppendHex(out, c, 2);
        } else {
            out.push_back(ch);
        }
    }
    return out;
}

bool PrefFileFormat::Unescape(std::string_view escaped, std::string& out) {
    out.clear();
    out.reserve(escaped.size());
    for (size_t i = 0; i < escaped.size(); ++i) {
        const auto c = static_cast<unsigned char>(escaped[i]);
        if (c != '%') {
            if (NeedsEscape(c)) return false;
            out.push_back(escaped[i]);
            continue;
        }
        // Both digits must lie inside the text: for "%2" i + 2 is 2 and the size is 2, so it
        // fails. On failure out keeps what was decoded so far.
        if (i + 2 >= escaped.size()) return false;
        const int hi = HexValue(escaped[i + 1]);
        const int lo = HexValue(escaped[i + 2]);
        if (hi < 0 || lo < 0) return false;
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
    }
    return true;
}

std::string PrefFileFormat::Write(const std::map<std::string, MemoryPrefStore::Value>& entries) {
    std::string out;
    AppendLine(out, std::string(kMagic) + " " + std::to_string(kVersion));
    std::string payload;
    // The map iterates in key order, so equal entries give identical bytes.
    for (const auto& [key, value] : entries) {
        if (const auto* i = std::get_if<int32_t>(&value)) {
            payload = "i " + Escape(key) + " " + std::to_string(*i);
        } else {
            payload = "s " + Escape(key) + " " + Escape(std::get<std::string>(value));
        }
        AppendLine(out, payload);
    }
    // Counts the entries alone, not the header or this line; Read compares it with the entry lines
    // it accepted.
    AppendLine(out, "end " + std::to_string(entries.size()));
    return out;
}

PrefFileFormat::Result PrefFileFormat::Read(std::string_view bytes) {
    Result result;
    size_t entryLines = 0;
    bool first = true;
    bool endSeen = false;
    bool endCountMatches = false;
    bool afterEnd = false;
    size_t pos = 0;
    std::string key;
    std::string text;
    while (pos < bytes.size()) {
        size_t eol = bytes.find('\n', pos);
        // A last line without a line break is still read. After a final line break pos equals the
        // size, so no empty extra line is counted.
        if (eol == std::string_view::npos) eol = bytes.size();
        const std::string_view line = bytes.substr(pos, eol - pos);
        pos = eol + 1;

        std::string_view payload;
        const bool checked = CheckedPayload(line, payload);
        const std::vector<std::string_view> f = checked ? SplitFields(payload) : std::vector<std::string_view>{};

        // Only the very first line may be the header; a header line further down matches no entry
        // form and counts as bad.
        if (first) {
            first = false;
            int version = 0;
            if (checked && f.size() == 2 && f[0] == kMagic && ParseWhole(f[1], version)) {
                result.version = version;
                // Returns before any entry is read, so entries stays empty and complete stays
                // false for another version.
                if (version != kVersion) {
                    result.header = Result::Header::Unsupported;
                    return result;
                }
                result.header = Result::Header::Ok;
                continue;
            }
            // A damaged header: the lines carry their own checks, so read them as this version.
        }

        // Nothing belongs after the end line; the file is not what was written.
        if (endSeen) afterEnd = true;
        if (checked && f.size() == 2 && f[0] == "end") {
            size_t count = 0;
            if (ParseWhole(f[1], count)) {
                endSeen = true;
                // Compared at this point, so entries after the end line do not change the result;
                // they set afterEnd, which rules out complete on its own.
                endCountMatches = count == entryLines;
                continue;
            }
        }
        if (checked && f.size() == 3 && (f[0] == "i" || f[0] == "s") && Unescape(f[1], key)) {
            if (f[0] == "i") {
                int32_t value = 0;
                // emplace refuses a key already present: the first value stays and the repeated
                // line counts as bad.
                if (ParseWhole(f[2], value) && result.entries.emplace(key, value).second) {
                    ++entryLines;
                    continue;
                }
            } else if (Unescape(f[2], text) && result.entries.emplace(key, text).second) {
                ++entryLines;
                continue;
            }
        }
        // Reached by whatever did not continue above, including an empty line and a damaged
        // header. With three entries written and one damaged, entryLines is 2 against a count of
        // 3, and badLines is 1.
        ++result.badLines;
    }
    result.endLine = endSeen;
    result.complete = endSeen && endCountMatches && !afterEnd && result.badLines == 0;
    return result;
}
