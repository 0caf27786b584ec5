#pragma once
#include <map>
#include <string>
#include <vector>

// The stand-in sound table: per line a clip path ("Sound/<name>" or "Music/<name>"), a recipe and
// its options, for example
//   Sound/RangThrow sweep seconds=0.2 from=500 to=1500 wave=triangle
struct SoundEntry {
    std::string path;
    std::string recipe;
    std::map<std::string, std::string> options;
    int line = 0;
};

class SoundTable {
public:
    bool Load(const std::string& file, std::string& error);
    bool Parse(const std::string& text, const std::string& source, std::string& error);
    const std::vector<SoundEntry>& entries() const { return m_entries; }

    static const std::vector<std::string>& Recipes();

private:
    std::vector<SoundEntry> m_entries;
};
