#include <gtest/gtest.h>

#include <string>

#include "platform/SafeText.h"

TEST(SafeText, EscapesWhatATerminalWouldActOnAndKeepsReadableText) {
    struct Case {
        std::string text;
        std::string quoted;
    };
    const Case cases[] = {
        {"plain words", "\"plain words\""},
        {"say \"hi\" \\o/", "\"say \\\"hi\\\" \\\\o/\""},
        {"\x1b[31mred\x1b[0m", "\"\\x1b[31mred\\x1b[0m\""},
        {"tab\tnew\nline\r\x7f", "\"tab\\x09new\\x0aline\\x0d\\x7f\""},
        {std::string("nul\0byte", 8), "\"nul\\x00byte\""},
        // UTF-8 text stays readable; the C1 controls, overlong forms, surrogates and stray bytes
        // are escaped.
        {"\xc3\xa9t\xc3\xa9 \xe3\x81\x82 \xf0\x9f\x99\x82", "\"\xc3\xa9t\xc3\xa9 \xe3\x81\x82 \xf0\x9f\x99\x82\""},
        {"\xc2\x9b" "2J", "\"\\xc2\\x9b2J\""},
        {"\xc0\xaf \xed\xa0\x80 \xff \xe3\x81", "\"\\xc0\\xaf \\xed\\xa0\\x80 \\xff \\xe3\\x81\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quoted);
        EXPECT_EQ(SafeText::Quote(c.text), c.quoted);
    }
}

TEST(SafeText, LongTextIsCutToAnExcerptBetweenCharacters) {
    EXPECT_EQ(SafeText::Quote(std::string(SafeText::kExcerptBytes, 'a')), "\"" + std::string(40, 'a') + "\"");
    EXPECT_EQ(SafeText::Quote(std::string(5000000, 'a')), "\"" + std::string(40, 'a') + "\"... (5000000 bytes)");
    // A three-byte character across the cut is left out whole.
    const std::string text = std::string(39, 'a') + "\xe3\x81\x82" + "tail";
    EXPECT_EQ(SafeText::Quote(text), "\"" + std::string(39, 'a') + "\"... (46 bytes)");
    EXPECT_EQ(SafeText::QuotePath(std::string(300, 'p') + "\n"), "\"" + std::string(300, 'p') + "\\x0a\"");
}

// A word that fails because of a character nobody can see must show where that character is.
TEST(SafeText, InvisibleCharactersThatActOnTextAreEscapedByteByByte) {
    struct Case {
        const char* utf8;
        const char* escaped;
    };
    const Case cases[] = {
        {"\xe2\x80\x8b", "\\xe2\\x80\\x8b"},           // U+200B zero-width space
        {"\xe2\x80\xae", "\\xe2\\x80\\xae"},           // U+202E right-to-left override
        {"\xef\xbb\xbf", "\\xef\\xbb\\xbf"},           // U+FEFF byte-order mark
        {"\xc2\xad", "\\xc2\\xad"},                    // U+00AD soft hyphen
        {"\xd8\x9c", "\\xd8\\x9c"},                    // U+061C Arabic letter mark
        {"\xe1\xa0\x8e", "\\xe1\\xa0\\x8e"},           // U+180E Mongolian vowel separator
        {"\xe2\x80\x8f", "\\xe2\\x80\\x8f"},           // U+200F right-to-left mark
        {"\xe2\x80\xaa", "\\xe2\\x80\\xaa"},           // U+202A left-to-right embedding
        {"\xe2\x81\xa0", "\\xe2\\x81\\xa0"},           // U+2060 word joiner
        {"\xe2\x81\xa4", "\\xe2\\x81\\xa4"},           // U+2064 invisible plus
        {"\xe2\x81\xa6", "\\xe2\\x81\\xa6"},           // U+2066 left-to-right isolate
        {"\xe2\x81\xaf", "\\xe2\\x81\\xaf"},           // U+206F nominal digit shapes
        {"\xe2\x80\xa8", "\\xe2\\x80\\xa8"},           // U+2028 line separator
        {"\xef\xbf\xbe", "\\xef\\xbf\\xbe"},           // U+FFFE, a byte-order mark read backwards
        {"\xf3\xa0\x81\x81", "\\xf3\\xa0\\x81\\x81"},  // U+E0041 tag letter A
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.escaped);
        EXPECT_EQ(SafeText::Quote(std::string("1") + c.utf8 + "0"), std::string("\"1") + c.escaped + "0\"");
    }
    // Their visible neighbours stay as they are: no-break and hair spaces, the registered sign, a
    // hyphen, a narrow no-break space, superscript zero and an Arabic ligature.
    const std::string visible = "\xc2\xa0\xc2\xae\xe2\x80\x8a\xe2\x80\x90\xe2\x80\xaf\xe2\x81\xb0\xef\xbb\xbc";
    EXPECT_EQ(SafeText::Quote(visible), "\"" + visible + "\"");
}
