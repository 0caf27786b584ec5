/*
 * Turns the text of a sound table into a list of entries, stopping with a located message at the
 * first line that breaks a rule. Load reads the whole file and passes it to Parse, which splits
 * each line with TableLine, checks path, recipe and uniqueness, and appends to m_entries. Option
 * names and values pass through unchecked.
 */
#include "SoundTable.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "TableLine.h"

const std::vector<std::string>& SoundTable::Recipes() {
    static const std::vector<std::string> recipes = {"tone", "sweep", "noise", "arp", "hum", "music", "voice"};
    return recipes;
}

bool SoundTable::Load(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file + ": cannot be read";
        return false;
    }
    std::ostringstream text;
    // An empty file inserts nothing and sets the failbit of text, but str() still gives an empty
    // string, which parses as a table with no entries.
    text << in.rdbuf();
    return Parse(text.str(), file, error);
}

bool SoundTable::Parse(const std::string& text, const std::string& source, std::string& error) {
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(in, raw)) {
        ++lineNumber;
        const std::string where = source + ":" + std::to_string(lineNumber) + ": ";
        TableLine line;
        std::string why;
        if (!TableLine::Split(raw, line, why)) {
            error = where + why;
            return false;
        }
        // Blank and comment-only lines are skipped after being counted, so reported numbers match
        // the file.
        if (line.empty()) continue;
        const auto& w = line.words();
        if (w.size() != 2) {
            error = where + "expected PATH RECIPE key=value...";
            return false;
        }
        SoundEntry entry{w[0], w[1], line.options(), lineNumber};
        const bool sound = entry.path.starts_with("Sound/"), music = entry.path.starts_with("Music/");
        const std::string name = entry.path.substr(6);
        if ((!sound && !music) || name.empty() || !std::all_of(name.begin(), name.end(), [](char c) {
                return std::isalnum(static_cast<unsigned char>(c));
            })) {
            error =
                where + "\"" + entry.path + "\" is not Sound/<name> or Music/<name> with a name of letters and digits";
            return false;
        }
        if (std::find(Recipes().begin(), Recipes().end(), entry.recipe) == Recipes().end()) {
            error = where + "unknown recipe \"" + entry.recipe + "\"";
            return false;
        }
        // m_entries is not cleared between calls, so a path also clashes with one from an earlier
        // Parse, and entries accepted before a failing line stay in the list.
        for (const SoundEntry& other : m_entries) {
            if (other.path == entry.path) {
                error = where + entry.path + " is listed twice (first on line " + std::to_string(other.line) + ")";
                return false;
            }
        }
        m_entries.push_back(std::move(entry));
    }
    return true;
}
