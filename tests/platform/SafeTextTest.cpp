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
