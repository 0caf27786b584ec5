#pragma once
#include <map>
#include <string>
#include <vector>

// A named rectangle of an atlas. Frames are cells of width x height placed left to right in rows
// of `columns`, further rows above (atlas coordinates count from the lower-left corner).
struct LayoutRegion {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    int frames = 1, columns = 1;
    std::string kind;
    std::string shows;
    std::map<std::string, std::string> options;
    // Glyph grids only: the whole grid is width x height, cut into gridX x gridY cells whose
    // characters come in the order of `characterMap`.
    int gridX = 0, gridY = 0;
    std::string characterMap;
    int line = 0;

    bool isGlyphs() const { return kind == "glyphs"; }
    int FrameX(int frame) const { return x + (frame % columns) * width; }
    int FrameY(int frame) const { return y + (frame / columns) * height; }
    // The rectangle all frames cover; 64-bit, since the table is checked with these before its
    // numbers are known to be small.
    long long extentWidth() const { return isGlyphs() ? width : static_cast<long long>(columns) * width; }
    long long extentHeight() const {
        return isGlyphs() ? height : ((static_cast<long long>(frames) + columns - 1) / columns) * height;
    }
};

struct LayoutAtlas {
    std::string name;
    int width = 0, height = 0;
    std::vector<LayoutRegion> regions;
};

// The atlas layout: sizes from the atlas list the scene tables use, regions from the layout
// table. Both are checked together so that a picture can never fall outside its atlas or on top
// of another one.
class LayoutTable {
public:
    // The atlas list: "NAME WIDTH HEIGHT" per line.
    bool LoadAtlasList(const std::string& path, std::string& error);
    bool ParseAtlasList(const std::string& text, const std::string& source, std::string& error);
    // "atlas NAME WIDTH HEIGHT" starts an atlas's block (declaring it when the list has not);
    // "region" and "glyphs" lines belong to the block above them.
    bool LoadLayout(const std::string& path, std::string& error);
    bool ParseLayout(const std::string& text, const std::string& source, std::string& error);

    const std::vector<LayoutAtlas>& atlases() const { return m_atlases; }
    const LayoutAtlas* Find(const std::string& name) const;

    // The C++ header with one constant per atlas and region.
    std::string HeaderText() const;

    static const std::vector<std::string>& Kinds();

private:
    LayoutAtlas* FindMutable(const std::string& name);
    bool CheckRegion(const LayoutAtlas& atlas, const LayoutRegion& region, std::string& error) const;

    std::vector<LayoutAtlas> m_atlases;
};
