/*
 * Checks the text format that preference entries are stored in, both as a round trip and on
 * hand-made damaged input. A file is a header line, one line for each entry and an end line
 * carrying the entry count, with a checksum in front of each. Reading is expected to salvage the
 * lines that are sound and to report separately how many were bad, whether the file was complete
 * and what state its header was in.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>

#include "platform/PrefFileFormat.h"

namespace {

using Entries = std::map<std::string, MemoryPrefStore::Value>;

// Builds a line as the format expects it: eight lowercase, zero-padded hex digits, a space, the
// payload and a newline. The checksum covers the payload alone, so a test can pair a correct
// checksum with a malformed payload and reach the checks behind it. The buffer holds the eight
// digits and the terminating zero.
std::string Line(const std::string& payload) {
    char crc[9];
    std::snprintf(crc, sizeof crc, "%08x", PrefFileFormat::Crc32(payload));
    return std::string(crc) + " " + payload + "\n";
}

const std::string kHeader = Line("vorlu-prefs 1");

}  // namespace

TEST(PrefFileFormat, AnyByteInKeysAndValuesSurvivesAndStaysOnOneLine) {
    // Strings with a zero byte inside are given an explicit length, since a plain literal would
    // end at that byte.
    const Entries entries = {
        {"plain", std::string("text")},
        {"line\nbreak", std::string("two\nlines\r\n")},
        {"\"quoted\"", std::string("say \"hi\" and 'bye'")},
        {"percent%41", std::string("%25 is not %")},
        {"with space", std::string(" leading and trailing ")},
        {"", std::string("")},
        {"empty value", std::string()},
        {std::string("nul\0key", 7), std::string("a\0b\x01\x1f\x7f", 6)},
        {"utf8 \xe6\x97\xa5\xe6\x9c\xac", std::string("\xc3\xa9t\xc3\xa9 \xff\xfe")},
        {"backslash\\", std::string("\\n is not a newline")},
        {"min", INT32_MIN},
        {"max", INT32_MAX},
        {"zero", 0},
    };
    const std::string text = PrefFileFormat::Write(entries);

    size_t lines = 0;
    for (const char c : text) {
        // The cast matters where char is signed: a UTF-8 byte such as 0xe6 would otherwise be
        // negative and fail the comparison.
        if (c == '\n') ++lines;
        else EXPECT_GE(static_cast<unsigned char>(c), 0x20) << "control byte in the file";
    }
    // The two extra lines are the header and the end line, so these 13 entries give 15 lines.
    EXPECT_EQ(lines, entries.size() + 2);

    const PrefFileFormat::Result r = PrefFileFormat::Read(text);
    EXPECT_TRUE(r.intact());
    EXPECT_EQ(r.entries, entries);
}

TEST(PrefFileFormat, UnescapeAcceptsOnlyWhatEscapeWrites) {
    struct Case {
        std::string escaped;
        bool ok;
        std::string raw;
    };
    // Hex digits may be in either case, and bytes above 0x7f may stand unescaped. A raw space,
    // control byte or 0x7f is refused, as is a percent sign without two hex digits after it.
    const Case cases[] = {
        {"%41", true, "A"},        {"%25%20", true, "% "},   {"%0a%0A", true, "\n\n"},
        {"", true, ""},            {"%", false, ""},         {"%4", false, ""},
        {"ab%", false, ""},        {"%zz", false, ""},       {"%4g", false, ""},
        {"a b", false, ""},        {"a\nb", false, ""},      {std::string("a\0", 2), false, ""},
        {"\x7f", false, ""},       {"\xe6\x97\xa5", true, "\xe6\x97\xa5"},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(PrefFileFormat::Unescape(c.escaped, out), c.ok) << c.escaped;
        // The output is compared only on success; a failed call promises nothing about what it
        // leaves there.
        if (c.ok) {
            EXPECT_EQ(out, c.raw) << c.escaped;
        }
    }
}

TEST(PrefFileFormat, Crc32IsTheStandardOne) {
    // The customary check value for CRC-32 as used by zlib.
    EXPECT_EQ(PrefFileFormat::Crc32("123456789"), 0xcbf43926u);
    EXPECT_EQ(PrefFileFormat::Crc32(""), 0u);
}

TEST(PrefFileFormat, ReadKeepsGoodLinesAndReportsTheRest) {
    using Header = PrefFileFormat::Result::Header;
    struct Case {
        const char* name;
        std::string text;
        Entries entries;
        int badLines;
        // True only in the first two rows, where nothing is bad and the last line is an end line
        // whose count matches the entries. A wrong count, a bad line or an entry after the end
        // line makes it false, even though good entries are kept.
        bool complete;
        // A damaged header still lets the following lines be read and may itself count as a bad
        // line. An unsupported version stops the reading: no entries come out and no lines are
        // called bad.
        Header header;
    };
    // A payload is a type letter (i for int, s for string), the key and the escaped value, parted
    // by single spaces.
    const std::string a = Line("i a 1");
    const std::string b = Line("s b x%0ay");
    // Line("end 2") is 8 + 1 + 5 = 14 characters plus a newline, so the substr(0, 14) row drops
    // just the newline, and the file still counts as complete. In the range row, 2147483648 is one
    // more than the largest 32-bit int.
    const Case cases[] = {
        {"whole file", kHeader + a + b + Line("end 2"), {{"a", 1}, {"b", std::string("x\ny")}}, 0, true, Header::Ok},
        {"last newline cut", kHeader + a + b + Line("end 2").substr(0, 14), {{"a", 1}, {"b", std::string("x\ny")}}, 0,
         true, Header::Ok},
        {"empty", "", {}, 0, false, Header::Damaged},
        {"no end line", kHeader + a + b, {{"a", 1}, {"b", std::string("x\ny")}}, 0, false, Header::Ok},
        {"end count wrong", kHeader + a + Line("end 2"), {{"a", 1}}, 0, false, Header::Ok},
        {"line after end", kHeader + a + Line("end 1") + b, {{"a", 1}, {"b", std::string("x\ny")}}, 0, false,
         Header::Ok},
        {"wrong crc", kHeader + "00000000 i a 1\n" + b + Line("end 2"), {{"b", std::string("x\ny")}}, 1, false,
         Header::Ok},
        {"header damaged", "0000000 vorlu-prefs 1\n" + a + Line("end 1"), {{"a", 1}}, 1, false, Header::Damaged},
        {"newer version", Line("vorlu-prefs 2") + a + Line("end 1"), {}, 0, false, Header::Unsupported},
        {"int out of range", kHeader + Line("i big 2147483648") + a + Line("end 2"), {{"a", 1}}, 1, false, Header::Ok},
        {"int with junk", kHeader + Line("i n 12x") + Line("i m ") + a, {{"a", 1}}, 2, false, Header::Ok},
        {"unknown type", kHeader + Line("f a 1.5") + b, {{"b", std::string("x\ny")}}, 1, false, Header::Ok},
        {"too many fields", kHeader + Line("s a b c") + a, {{"a", 1}}, 1, false, Header::Ok},
        {"bare newline byte in field", kHeader + Line("s c x\ry") + a, {{"a", 1}}, 1, false, Header::Ok},
        {"broken escape", kHeader + Line("s c %g0") + a, {{"a", 1}}, 1, false, Header::Ok},
        {"duplicate key keeps the first", kHeader + a + Line("i a 2") + Line("end 1"), {{"a", 1}}, 1, false,
         Header::Ok},
        {"blank line", kHeader + a + "\n" + Line("end 1"), {{"a", 1}}, 1, false, Header::Ok},
        {"lowercase hex only", kHeader + "CBF43926 123456789\n" + a, {{"a", 1}}, 1,
         false, Header::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PrefFileFormat::Result r = PrefFileFormat::Read(c.text);
        EXPECT_EQ(r.entries, c.entries);
        EXPECT_EQ(r.badLines, c.badLines);
        EXPECT_EQ(r.complete, c.complete);
        EXPECT_EQ(r.header, c.header);
    }
}
