/*
 * Reads the atlas list and the layout table from text, checks them, and turns the result into a
 * C++ header of constants. Both parsers go line by line, stop at the first bad line with an error
 * naming source and line, and add to m_atlases. ParseLayout compares its atlas blocks with what
 * m_atlases already holds, so the list has to be loaded before the layout if misspelled atlas
 * names are to be caught. A region joins its atlas only after CheckRegion has passed it, and
 * HeaderText relies on this: it writes the table out without checks of its own.
 */
#include "LayoutTable.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "TableLine.h"

namespace {
// Takes the bytes as they are, without line-end translation. An empty file counts as read and
// gives an empty text; a failed open is the one case reported.
bool ReadFile(const std::string& path, std::string& text, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::ostringstream out;
    out << in.rdbuf();
    text = out.str();
    return true;
}

// Names become C++ identifiers in the generated header, hence no leading digit. The casts are
// needed because isalpha and isalnum are undefined for negative char values.
bool IsIdentifier(const std::string& name) {
    if (name.empty() || !(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_')) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// Where("a.txt", 7) gives "a.txt:7: ", ready to stand before a message.
std::string Where(const std::string& source, int line) { return source + ":" + std::to_string(line) + ": "; }

// Reads the integers of words[first..first+count) into the pointed-to ints.
bool ReadInts(const std::vector<std::string>& words, size_t first, std::initializer_list<int*> targets,
              std::initializer_list<const char*> names, std::string& error) {
    // The caller must already know that words reaches first + targets.size(), and must pass as
    // many names as targets; neither is tested here. Targets before a bad word have been written
    // when this returns false.
    size_t i = first;
    auto name = names.begin();
    for (int* target : targets) {
        if (!TableLine::ToInt(words[i], *target)) {
            error = std::string(*name) + " \"" + words[i] + "\" is not a whole number";
            return false;
        }
        ++i;
        ++name;
    }
    return true;
}

// Quotes and backslashes are escaped because a character map may hold both: they lie within the
// ASCII range CheckRegion accepts.
std::string CppString(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// The comparisons are strict, so regions that only share an edge do not overlap: with a at x 0, 32
// wide, and b at x 32, the test 32 < 0 + 32 fails. The extents cover the whole frame block, not a
// single frame.
bool Overlap(const LayoutRegion& a, const LayoutRegion& b) {
    return a.x < b.x + b.extentWidth() && b.x < a.x + a.extentWidth() && a.y < b.y + b.extentHeight() &&
           b.y < a.y + a.extentHeight();
}
}  // namespace

// The closed set of kinds a region may have; CheckRegion refuses others. "glyphs" is listed too,
// since ParseLayout gives that kind to glyph lines before they are checked.
const std::vector<std::string>& LayoutTable::Kinds() {
    static const std::vector<std::string> kinds = {"hero",  "boomerang", "enemy", "gem",     "bullet", "glow",
                                                   "halo",  "flare",     "frame", "button",  "bar",    "caption",
                                                   "fill",  "back",      "circle", "grid",   "icon",   "tiles",
                                                   "glyphs"};
    return kinds;
}

// The pointer goes straight into m_atlases, so it is good only until the next atlas is added,
// which may move the vector's storage.
const LayoutAtlas* LayoutTable::Find(const std::string& name) const {
    auto it = std::find_if(m_atlases.begin(), m_atlases.end(), [&](const LayoutAtlas& a) { return a.name == name; });
    return it == m_atlases.end() ? nullptr : &*it;
}

LayoutAtlas* LayoutTable::FindMutable(const std::string& name) { return const_cast<LayoutAtlas*>(Find(name)); }

bool LayoutTable::LoadAtlasList(const std::string& path, std::string& error) {
    std::string text;
    return ReadFile(path, text, error) && ParseAtlasList(text, path, error);
}

bool LayoutTable::LoadLayout(const std::string& path, std::string& error) {
    std::string text;
    return ReadFile(path, text, error) && ParseLayout(text, path, error);
}

// On failure the atlases from earlier lines stay in m_atlases; nothing is rolled back.
bool LayoutTable::ParseAtlasList(const std::string& text, const std::string& source, std::string& error) {
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(in, raw)) {
        ++lineNumber;
        TableLine line;
        std::string why;
        if (!TableLine::Split(raw, line, why)) {
            error = Where(source, lineNumber) + why;
            return false;
        }
        if (line.empty()) continue;
        const auto& w = line.words();
        LayoutAtlas atlas;
        // Options are refused here as well, so a line holding nothing but options also ends in
        // this error.
        if (w.size() != 3 || !line.options().empty()) {
            error = Where(source, lineNumber) + "expected NAME WIDTH HEIGHT";
            return false;
        }
        atlas.name = w[0];
        if (!ReadInts(w, 1, {&atlas.width, &atlas.height}, {"width", "height"}, why)) {
            error = Where(source, lineNumber) + why;
            return false;
        }
        // The upper limit also bounds later arithmetic: a grid of one-texel cells over the largest
        // atlas has 16384 * 16384 = 268435456 cells, which still fits an int.
        if (!IsIdentifier(atlas.name) || atlas.width < 1 || atlas.height < 1 || atlas.width > 16384 ||
            atlas.height > 16384) {
            error = Where(source, lineNumber) + "atlas " + atlas.name +
                    ": a name of letters and digits and a size of 1 to 16384 texels";
            return false;
        }
        if (Find(atlas.name)) {
            error = Where(source, lineNumber) + "atlas " + atlas.name + " is listed twice";
            return false;
        }
        m_atlases.push_back(atlas);
    }
    return true;
}

bool LayoutTable::ParseLayout(const std::string& text, const std::string& source, std::string& error) {
    // Atlases named by the list are the only ones the scenes load; once there is a list, a layout
    // block for anything else is a misspelling.
    const bool haveList = !m_atlases.empty();
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    // Points into m_atlases. An added atlas may move the vector, but the one push_back below is
    // followed at once by a new value for this pointer, so it does not go stale.
    LayoutAtlas* current = nullptr;
    while (std::getline(in, raw)) {
        ++lineNumber;
        const std::string where = Where(source, lineNumber);
        TableLine line;
        std::string why;
        if (!TableLine::Split(raw, line, why)) {
            error = where + why;
            return false;
        }
        if (line.empty()) continue;
        const auto& w = line.words();
        if (w.empty()) {
            error = where + "a line of options only";
            return false;
        }
        if (w[0] == "atlas") {
            int width = 0, height = 0;
            // The count is tested first so that ReadInts cannot index past the words. If the count
            // was wrong, why is still empty, and that is how the next line picks its message.
            if (w.size() != 4 || !ReadInts(w, 2, {&width, &height}, {"width", "height"}, why)) {
                error = where + (why.empty() ? "expected atlas NAME WIDTH HEIGHT" : why);
                return false;
            }
            // An atlas that is already known may be opened again with the same size, and its
            // regions are then added to those it has. A differing size is an error, since region
            // positions depend on it.
            if (LayoutAtlas* known = FindMutable(w[1])) {
                if (known->width != width || known->height != height) {
                    error = where + "atlas " + w[1] + " is " + std::to_string(width) + " x " + std::to_string(height) +
                            " here but " + std::to_string(known->width) + " x " + std::to_string(known->height) +
                            " in the atlas list";
                    return false;
                }
                current = known;
                continue;
            }
            if (haveList) {
                error = where + "atlas " + w[1] + " is not in the atlas list";
                return false;
            }
            if (!IsIdentifier(w[1]) || width < 1 || height < 1 || width > 16384 || height > 16384) {
                error = where + "atlas " + w[1] + ": a name of letters and digits and a size of 1 to 16384 texels";
                return false;
            }
            // Reached only when m_atlases was empty at the start of this call, so the layout
            // declares its atlases itself, under the same name and size limits as the list.
            m_atlases.push_back(LayoutAtlas{w[1], width, height, {}});
            current = &m_atlases.back();
            continue;
        }
        if (w[0] != "region" && w[0] != "glyphs") {
            error = where + "\"" + w[0] + "\" is neither atlas, region nor glyphs";
            return false;
        }
        if (!current) {
            error = where + "a " + w[0] + " before any atlas line";
            return false;
        }
        LayoutRegion region;
        // Kept so that a later duplicate or overlap can point back to this line.
        region.line = lineNumber;
        region.options = line.options();
        if (w[0] == "region") {
            // region NAME X Y W H FRAMES COLUMNS KIND "SHOWS"
            if (w.size() != 10) {
                error = where + "expected region NAME X Y WIDTH HEIGHT FRAMES COLUMNS KIND \"WHAT IT SHOWS\"";
                return false;
            }
            region.name = w[1];
            // Words 2 to 7 are the six numbers; kind and description follow as words 8 and 9,
            // which makes ten with the leading "region" and the name.
            if (!ReadInts(w, 2, {&region.x, &region.y, &region.width, &region.height, &region.frames, &region.columns},
                          {"x", "y", "width", "height", "frames", "columns"}, why)) {
                error = where + why;
                return false;
            }
            region.kind = w[8];
            region.shows = w[9];
            // "glyphs" is a known kind, so without this test the region would go on to CheckRegion
            // with a grid of 0 x 0 and fail there with a misleading message about cells.
            if (region.kind == "glyphs") {
                error = where + "glyph grids are written as glyphs lines";
                return false;
            }
        } else {
            // glyphs NAME X Y W H GRIDX GRIDY "SHOWS" map="..."
            if (w.size() != 9) {
                error = where + "expected glyphs NAME X Y WIDTH HEIGHT GRIDX GRIDY \"WHAT IT SHOWS\" map=\"...\"";
                return false;
            }
            region.name = w[1];
            if (!ReadInts(w, 2, {&region.x, &region.y, &region.width, &region.height, &region.gridX, &region.gridY},
                          {"x", "y", "width", "height", "grid x", "grid y"}, why)) {
                error = where + why;
                return false;
            }
            region.kind = "glyphs";
            region.shows = w[8];
            // A missing map becomes an empty one, which CheckRegion refuses.
            region.characterMap = line.Option("map").value_or("");
            region.columns = 1;
        }
        // Must run before the region is added: CheckRegion compares it with the regions in the
        // atlas and would otherwise find the region itself as a duplicate and an overlap.
        if (!CheckRegion(*current, region, why)) {
            error = where + why;
            return false;
        }
        // Only a grid that fits its atlas has a cell count known to fit an int.
        if (region.isGlyphs()) region.frames = region.gridX * region.gridY;
        current->regions.push_back(std::move(region));
    }
    return true;
}

// Tests run from cheap to dependent: sign and size first, then grid or frames, and only then the
// extents, which divide by columns and so need it to be at least 1.
bool LayoutTable::CheckRegion(const LayoutAtlas& atlas, const LayoutRegion& r, std::string& error) const {
    const std::string what = atlas.name + "." + r.name + ": ";
    if (!IsIdentifier(r.name)) {
        error = what + "a region name is letters, digits and _";
        return false;
    }
    // Names need to be unique only within one atlas, because each atlas gets its own namespace in
    // the header.
    for (const LayoutRegion& other : atlas.regions) {
        if (other.name == r.name) {
            error = what + "named twice (first on line " + std::to_string(other.line) + ")";
            return false;
        }
    }
    if (std::find(Kinds().begin(), Kinds().end(), r.kind) == Kinds().end()) {
        error = what + "unknown kind \"" + r.kind + "\"";
        return false;
    }
    if (r.x < 0 || r.y < 0 || r.width < 1 || r.height < 1) {
        error = what + "position at least 0 and size at least 1 texel";
        return false;
    }
    if (r.isGlyphs()) {
        // The tests against 1 come first because a remainder by zero is undefined. A width of 160
        // with gridX 10 passes with cells of 16 texels; 165 leaves a remainder of 5 and fails.
        if (r.gridX < 1 || r.gridY < 1 || r.width % r.gridX != 0 || r.height % r.gridY != 0) {
            error = what + "the grid must cut the region into whole cells";
            return false;
        }
        // The map may be shorter than the grid, leaving cells without a character, but not longer.
        // The cast makes the product 64-bit, as the grid has not yet been held against the atlas
        // size.
        if (r.characterMap.empty() || r.characterMap.size() > static_cast<size_t>(r.gridX) * r.gridY) {
            error = what + "the character map needs 1 to " +
                    std::to_string(static_cast<long long>(r.gridX) * r.gridY) + " characters";
            return false;
        }
        for (char c : r.characterMap) {
            // Bytes above 127 are refused whether char is signed or not: they come out either
            // negative, below 0x21, or above 0x7e.
            if (c < 0x21 || c > 0x7e || (c >= 'a' && c <= 'z')) {
                error = what + "characters are printable ASCII without blanks or lower case (text is upper-cased)";
                return false;
            }
        }
    } else if (r.frames < 1 || r.columns < 1 || r.columns > r.frames) {
        error = what + "at least one frame, and 1 to frames columns";
        return false;
    }
    if (r.kind == "caption" && !r.options.count("text")) {
        error = what + "a caption needs text=\"...\"";
        return false;
    }
    // A partly filled last row counts as a full one: 5 frames in 2 columns take 3 rows, so at a
    // height of 16 they need 48 texels. The sums are 64-bit because the extents are, so huge table
    // numbers cannot wrap and pass.
    if (r.x + r.extentWidth() > atlas.width || r.y + r.extentHeight() > atlas.height) {
        error = what + "reaches beyond the " + std::to_string(atlas.width) + " x " + std::to_string(atlas.height) +
                " atlas";
        return false;
    }
    for (const LayoutRegion& other : atlas.regions) {
        if (Overlap(r, other)) {
            error = what + "overlaps " + other.name + " (line " + std::to_string(other.line) + ")";
            return false;
        }
    }
    return true;
}

// The text depends on nothing but the table, in the order it was read, so the same input gives the
// same header.
std::string LayoutTable::HeaderText() const {
    std::ostringstream h;
    h << "// Generated by vorlu_assetgen from assets/atlases.txt and assets/atlas_layout.txt; change those.\n"
         "#pragma once\n\n"
         "// A rectangle of an atlas in texture pixels from its lower-left corner. Every frame is\n"
         "// width x height; frame i lies at (FrameX(i), FrameY(i)), rows of `columns` frames going up.\n"
         "struct AtlasRegion {\n"
         "    int x, y, width, height, frames, columns;\n"
         "    constexpr int FrameX(int frame) const { return x + (frame % columns) * width; }\n"
         "    constexpr int FrameY(int frame) const { return y + (frame / columns) * height; }\n"
         "};\n\n"
         "// A bitmap-font grid: the whole region, its cells across and up, and the character of each\n"
         "// cell in the order the text displays cut them.\n"
         "struct AtlasGlyphs {\n"
         "    int x, y, width, height, gridX, gridY;\n"
         "    const char* characterMap;\n"
         "};\n\n"
         "// An atlas picture: its path under the asset folder and the size its regions assume, which\n"
         "// is the size the scenes' layer tables load it at.\n"
         "struct AtlasSheet {\n"
         "    const char* path;\n"
         "    int width, height;\n"
         "};\n\n"
         "namespace Atlas {\n";
    // An atlas without regions still gets its namespace with path, size and sheet.
    for (const LayoutAtlas& atlas : m_atlases) {
        h << "namespace " << atlas.name << " {\n"
          << "inline constexpr const char* PATH = " << CppString("Atlas/" + atlas.name + ".png") << ";\n"
          << "inline constexpr int WIDTH = " << atlas.width << ";\n"
          << "inline constexpr int HEIGHT = " << atlas.height << ";\n"
          << "inline constexpr AtlasSheet SHEET{PATH, WIDTH, HEIGHT};\n";
        for (const LayoutRegion& r : atlas.regions) {
            // A backslash ending a comment line would swallow the constant below it.
            std::string shows = r.shows;
            std::replace(shows.begin(), shows.end(), '\\', '/');
            h << "// " << r.kind << ": " << shows << "\n";
            // Glyph grids and frame regions become different structs, so code using the header
            // cannot take one for the other.
            if (r.isGlyphs()) {
                h << "inline constexpr AtlasGlyphs " << r.name << "{" << r.x << ", " << r.y << ", " << r.width << ", "
                  << r.height << ", " << r.gridX << ", " << r.gridY << ", " << CppString(r.characterMap) << "};\n";
            } else {
                h << "inline constexpr AtlasRegion " << r.name << "{" << r.x << ", " << r.y << ", " << r.width << ", "
                  << r.height << ", " << r.frames << ", " << r.columns << "};\n";
            }
        }
        h << "}  // namespace " << atlas.name << "\n";
    }
    h << "}  // namespace Atlas\n";
    return h.str();
}
