#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

// One line of the asset tables: words separated by blanks, "quoted text" with \" and \\ escapes,
// and trailing key=value options (the value may be quoted). '#' outside quotes starts a comment.
class TableLine {
public:
    // False with an error text when the line cannot be split (an open quote, a bad escape).
    static bool Split(const std::string& text, TableLine& line, std::string& error);

    const std::vector<std::string>& words() const { return m_words; }
    bool empty() const { return m_words.empty() && m_options.empty(); }
    const std::map<std::string, std::string>& options() const { return m_options; }
    std::optional<std::string> Option(const std::string& key) const;

    // Integer parsing without exceptions; false when the text is not exactly a decimal integer
    // in the int range.
    static bool ToInt(const std::string& text, int& value);
    static bool ToDouble(const std::string& text, double& value);

private:
    std::vector<std::string> m_words;
    std::map<std::string, std::string> m_options;
};
