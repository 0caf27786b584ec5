#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/MemoryPrefStore.h"

// The text format of the preference file. Every line is "<crc32> <payload>", the CRC (eight hex
// digits) taken over the payload, so that a damaged line is recognised and skipped on its own:
//
//   <crc> vorlu-prefs 1          header with the format version
//   <crc> i <key> <int>          a 32-bit integer entry
//   <crc> s <key> <text>         a text entry
//   <crc> end <count>            written last; its absence means the file was cut short
//
// Keys and texts are escaped so that a field never holds a space, a line break or a control
// character: every byte below 0x21, 0x7f and '%' is written as %XX. Other bytes (UTF-8 included)
// are kept as they are.
class PrefFileFormat {
public:
    PrefFileFormat() = delete;

    static constexpr int kVersion = 1;

    struct Result {
        enum class Header { Ok, Damaged, Unsupported };
        std::map<std::string, MemoryPrefStore::Value> entries;
        Header header = Header::Damaged;
        int version = 0;  // as the header says; 0 when the header is damaged
        int badLines = 0;
        bool complete = false;  // the end line was read and its count matched
        bool endLine = false;   // an end line was read, whether or not its count matched

        // Nothing was wrong: the entries are the whole generation.
        bool intact() const { return header == Header::Ok && badLines == 0 && complete; }
    };

    static std::string Write(const std::map<std::string, MemoryPrefStore::Value>& entries);
    // Never fails: whatever can be read is returned, the rest is counted as bad lines.
    static Result Read(std::string_view bytes);

    static std::string Escape(std::string_view raw);
    // False when the text holds a bare byte that Escape never writes or a broken %XX sequence.
    static bool Unescape(std::string_view escaped, std::string& out);
    static uint32_t Crc32(std::string_view bytes);
};
