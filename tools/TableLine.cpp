/*
 * Splits one table line into plain words and key=value options in a single left-to-right scan, and
 * converts text to numbers. Split resets its output, then collects each token up to an unquoted
 * blank and stores it as an option if an '=' gave it a key, otherwise as a word.
 */
#include "TableLine.h"

#include <charconv>
#include <cmath>

namespace {
// '\r' counts as blank so that the carriage return of a CRLF line does not stick to the last word.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
}  // namespace

bool TableLine::Split(const std::string& text, TableLine& line, std::string& error) {
    line = TableLine();
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        while (i < n && IsBlank(text[i])) ++i;
        // '#' is tested only where a token would begin, so a#b stays one word.
        if (i >= n || text[i] == '#') break;
        std::string word;
        std::string key;
        bool quoted = false;
        while (i < n && !IsBlank(text[i])) {
            const char c = text[i];
            if (c == '"') {
                quoted = true;
                ++i;
                bool closed = false;
                while (i < n) {
                    if (text[i] == '\\') {
                        if (i + 1 >= n || (text[i + 1] != '"' && text[i + 1] != '\\')) {
                            error = "only \\\" and \\\\ may follow a backslash";
                            return false;
                        }
                        word += text[i + 1];
                        i += 2;
                    } else if (text[i] == '"') {
                        ++i;
                        closed = true;
                        break;
                    } else {
                        word += text[i++];
                    }
                }
                if (!closed) {
                    error = "a quote is not closed";
                    return false;
                }
            } else if (c == '=' && !quoted && key.empty() && !word.empty()) {
                // The first '=' after unquoted text ends the key: a=b=c gives key a and value b=c,
                // while =x and "a"=x stay plain words.
                key = word;
                word.clear();
                ++i;
            } else {
                word += c;
                ++i;
            }
        }
        if (!key.empty()) {
            // emplace leaves an existing key untouched and reports false, which is how a repeated
            // option is noticed.
            if (!line.m_options.emplace(key, word).second) {
                error = "option " + key + " is given twice";
                return false;
            }
        } else if (!line.m_options.empty()) {
            error = "\"" + word + "\" follows the options; options come last";
            return false;
        } else {
            line.m_words.push_back(word);
        }
    }
    return true;
}

std::optional<std::string> TableLine::Option(const std::string& key) const {
    if (auto it = m_options.find(key); it != m_options.end()) return it->second;
    return std::nullopt;
}

bool TableLine::ToInt(const std::string& text, int& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, ec] = std::from_chars(first, last, value);
    // from_chars stops at the first character it cannot use, so 12x is caught by the end check,
    // though value has already become 12 by then.
    return ec == std::errc() && end == last && !text.empty();
}

bool TableLine::ToDouble(const std::string& text, double& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, ec] = std::from_chars(first, last, value);
    // from_chars also accepts inf and nan, which isfinite turns away.
    return ec == std::errc() && end == last && !text.empty() && std::isfinite(value);
}
