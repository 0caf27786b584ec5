/*
 * Draws one atlas as PNG bytes with cairo, working only from the atlas's regions, their kinds and
 * their options. Paint walks the regions and sets up a clipped cell for each frame, and PaintFrame
 * picks the drawing helper by the region's kind; glyph regions go through PaintGlyphs instead. The
 * helpers share one cairo context and mostly follow the same order: build a path, fill it while
 * keeping it, then stroke it, which clears it. Layout positions count up from the bottom edge
 * while cairo counts down from the top, so y is flipped before a helper sees a cell. Colours and
 * scattered details come from hashes of names and labels, so the same layout gives the same shapes
 * and colours on each run.
 */
#include "AtlasPainter.h"

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <memory>

namespace {
constexpr double kPi = 3.14159265358979323846;
const char* const kFont = "DejaVu Sans";

// Channels run from 0 to 1 as cairo expects; alpha is opaque unless a fourth value is given.
struct Rgb {
    double r, g, b, a = 1.0;
};

// 32-bit FNV-1a. The unsigned product wraps by design, and reading bytes as unsigned char keeps
// the result the same whether or not plain char is signed. Changing it would recolour every region
// without a colour option and move the spots on the backdrops.
uint32_t Hash(const std::string& text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

// A clear colour of its own for every name.
Rgb ColourOf(const std::string& name) {
    // Hue lands in [0, 6) in steps of 1/60, one unit for each sixth of the colour wheel, so the
    // cast in the switch gives 0 to 5. A remainder of 90 gives hue 1.5, x = 0.5 and case 1, and
    // the result is about (0.59, 0.95, 0.24).
    const double hue = (Hash(name) % 360) / 60.0;
    const double x = 1.0 - std::fabs(std::fmod(hue, 2.0) - 1.0);
    const double s = 0.75, v = 0.95, c = s * v, m = v - c;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0: r = c; g = x * c; break;
        case 1: r = x * c; g = c; break;
        case 2: g = c; b = x * c; break;
        case 3: g = x * c; b = c; break;
        case 4: r = x * c; b = c; break;
        default: r = c; b = x * c; break;
    }
    return {r + m, g + m, b + m};
}

// Accepts # followed by six or eight hex digits, the last pair being alpha, which stays 1 when
// left out. On a malformed text it returns false and leaves out untouched; PaintFrame depends on
// that to keep the colour it already had. "#ff8000" gives 1.0, about 0.502 and 0.
bool ParseColour(const std::string& text, Rgb& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    double value[4] = {0, 0, 0, 1};
    const size_t count = (text.size() - 1) / 2;
    for (size_t i = 0; i < count; ++i) {
        int byte = 0;
        for (size_t k = 1 + 2 * i; k < 3 + 2 * i; ++k) {
            const char c = text[k];
            const int d = (c >= '0' && c <= '9')   ? c - '0'
                          : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                          : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                   : -1;
            if (d < 0) return false;
            byte = byte * 16 + d;
        }
        value[i] = byte / 255.0;
    }
    out = {value[0], value[1], value[2], value[3]};
    return true;
}

// The rectangle a helper draws in, x and y being its top-left corner. Helpers scale their shapes
// from w, h and small(), so one picture works in cells of different sizes.
struct Cell {
    double x, y, w, h;  // cairo space: y down
    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
    double small() const { return std::min(w, h); }
};

// alphaScale multiplies the colour's own alpha, so a half transparent colour at 0.8 is painted at
// 0.4.
void SetColour(cairo_t* cr, const Rgb& c, double alphaScale = 1.0) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alphaScale);
}

Rgb Darker(const Rgb& c, double f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Strokes the current path and thereby clears it, so callers fill with cairo_fill_preserve first.
// It also leaves the dark source and the new line width set on the context.
void Outline(cairo_t* cr, double width) {
    cairo_set_source_rgba(cr, 0.1, 0.1, 0.15, 1.0);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Only builds the path; the caller paints it. The radius is cut to half the shorter side, so
// asking for too much gives fully round ends instead of crossing arcs.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min(r, std::min(w, h) / 2);
    // Without a new sub-path the first arc would be joined by a line to any current point. The
    // straight sides come from cairo joining each arc to the one before it.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// dy shifts both eyes down, so that they can follow a body's wobble. The path must be empty on
// entry, since each arc would otherwise be joined to what is there.
void Eyes(cairo_t* cr, const Cell& c, double dy) {
    const double r = c.small() * 0.08;
    for (double side : {-1.0, 1.0}) {
        cairo_arc(cr, c.cx() + side * c.w * 0.15, c.cy() - c.h * 0.08 + dy, r, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        Outline(cr, std::max(1.0, r * 0.3));
        cairo_arc(cr, c.cx() + side * c.w * 0.15, c.cy() - c.h * 0.08 + dy, r * 0.45, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 0.05, 0.05, 0.1);
        cairo_fill(cr);
    }
}

// Text centred in the cell, shrunk until it fits, white with a dark rim.
void CentredText(cairo_t* cr, const Cell& c, const std::string& text, double size, const Rgb& colour) {
    cairo_select_font_face(cr, kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_text_extents_t ext;
    for (;;) {
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text.c_str(), &ext);
        // Each pass takes 10% off the size, so the loop always ends: either the text fits with a
        // small margin for the rim, or the size has dropped to 4 or less and the text may run past
        // the cell.
        if ((ext.width <= c.w * 0.92 && ext.height <= c.h * 0.9) || size <= 4) break;
        size *= 0.9;
    }
    // The extents describe the inked box relative to the text origin. Taking off the bearings
    // centres the ink itself, not the origin or the baseline.
    const double tx = c.cx() - ext.width / 2 - ext.x_bearing;
    const double ty = c.cy() - ext.height / 2 - ext.y_bearing;
    cairo_move_to(cr, tx, ty);
    cairo_text_path(cr, text.c_str());
    // The rim takes the text's alpha, so a faint label does not get a solid dark edge. It is
    // stroked before the fill, which then covers the inner half of the stroke and keeps the
    // letters at full weight.
    cairo_set_source_rgba(cr, 0.08, 0.08, 0.12, colour.a);
    cairo_set_line_width(cr, std::max(1.0, size * 0.12));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    SetColour(cr, colour);
    cairo_fill(cr);
}

void FrameNumber(cairo_t* cr, const Cell& c, int frame) {
    // In cells with a side under 40 units the number would hide too much of the picture.
    if (c.small() < 40) return;
    cairo_select_font_face(cr, kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 10);
    cairo_move_to(cr, c.x + 2, c.y + 10);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_show_text(cr, std::to_string(frame).c_str());
}

// Adds a closed path of 2 * points corners that alternate between the two radii; the caller paints
// it. With 5 points the corners are 36 degrees apart. The quarter turn taken off puts the first
// outer point straight up, as y grows downwards, and turn is in radians, clockwise on the picture.
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
    for (int i = 0; i < points * 2; ++i) {
        const double a = turn + i * kPi / points - kPi / 2;
        const double r = (i % 2 == 0) ? outer : inner;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// Starts at the lower tip, curves over the left lobe to the notch and mirrors that back down the
// right side. It sets its own red, whatever source the caller chose.
void Heart(cairo_t* cr, const Cell& c, double scale) {
    const double s = c.small() * 0.42 * scale;
    const double x = c.cx(), y = c.cy() + s * 0.1;
    cairo_move_to(cr, x, y + s * 0.8);
    cairo_curve_to(cr, x - s * 1.3, y - s * 0.1, x - s * 0.6, y - s * 1.1, x, y - s * 0.45);
    cairo_curve_to(cr, x + s * 0.6, y - s * 1.1, x + s * 1.3, y - s * 0.1, x, y + s * 0.8);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.95, 0.15, 0.3);
    cairo_fill_preserve(cr);
    Outline(cr, std::max(1.0, s * 0.12));
}

void Gem(cairo_t* cr, const Cell& c, int value) {
    // Gems by value: blue, green, red, purple, gold; the sixth picture is the heart.
    static const Rgb kGemColours[] = {
        {0.2, 0.5, 1.0}, {0.2, 0.85, 0.3}, {1.0, 0.25, 0.2}, {0.7, 0.3, 0.95}, {1.0, 0.8, 0.1}};
    // This has to come before the table lookup, which has entries for 0 to 4 only.
    if (value >= 5) {
        Heart(cr, c, 1.0);
        return;
    }
    // Higher values are drawn larger: half the height is 0.28 of the shorter side for value 0 and
    // 0.44 for value 4.
    const double s = c.small() * (0.28 + 0.04 * value);
    cairo_move_to(cr, c.cx(), c.cy() - s);
    cairo_line_to(cr, c.cx() + s * 0.8, c.cy() - s * 0.2);
    cairo_line_to(cr, c.cx(), c.cy() + s);
    cairo_line_to(cr, c.cx() - s * 0.8, c.cy() - s * 0.2);
    cairo_close_path(cr);
    SetColour(cr, kGemColours[value]);
    cairo_fill_preserve(cr);
    Outline(cr, std::max(1.0, s * 0.12));
    cairo_move_to(cr, c.cx() - s * 0.8, c.cy() - s * 0.2);
    cairo_line_to(cr, c.cx() + s * 0.8, c.cy() - s * 0.2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_set_line_width(cr, std::max(1.0, s * 0.08));
    cairo_stroke(cr);
}

void Creature(cairo_t* cr, const Cell& c, const Rgb& colour, int shape, int frame, int frames) {
    // One full sine period is spread over the frames, so the step from the last frame back to
    // frame 0 is as smooth as the others. Width and height change in opposite directions: in frame
    // 1 of 4 the wobble is 1, giving rx = 0.424 w and ry = 0.376 h. A single frame stays at rest.
    const double wobble = frames > 1 ? std::sin(2 * kPi * frame / frames) : 0.0;
    const double rx = c.w * 0.4 * (1 + 0.06 * wobble), ry = c.h * 0.4 * (1 - 0.06 * wobble);
    cairo_save(cr);
    switch (shape % 4) {
        case 0:  // round
            cairo_translate(cr, c.cx(), c.cy());
            cairo_scale(cr, rx, ry);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            // Cairo keeps the path outside the saved state, so the ellipse survives while the
            // scale is dropped. The second save then pairs with the restore after the switch,
            // which the other cases need too.
            cairo_restore(cr);
            cairo_save(cr);
            break;
        case 1:  // star
            Star(cr, c.cx(), c.cy(), std::min(rx, ry) * 1.1, std::min(rx, ry) * 0.5, 5, 0.1 * wobble);
            break;
        case 2:  // spiky
            Star(cr, c.cx(), c.cy(), std::min(rx, ry) * 1.1, std::min(rx, ry) * 0.8, 10, 0.05 * wobble);
            break;
        default:  // dome with feet
            cairo_move_to(cr, c.cx() - rx, c.cy() + ry * 0.6);
            cairo_curve_to(cr, c.cx() - rx, c.cy() - ry * 1.3, c.cx() + rx, c.cy() - ry * 1.3, c.cx() + rx,
                           c.cy() + ry * 0.6);
            cairo_close_path(cr);
            break;
    }
    SetColour(cr, colour);
    cairo_fill_preserve(cr);
    cairo_restore(cr);
    Outline(cr, std::max(1.0, c.small() * 0.04));
    Eyes(cr, c, c.h * 0.03 * wobble);
}

void Boomerang(cairo_t* cr, const Cell& c, int level, int levels) {
    // Level 0 is drawn at 0.6 of full size and the last level at 1.0; level 2 of 5 gives 0.8. A
    // region with one level gets the full size, which also avoids dividing by zero.
    const double scale = 0.6 + 0.4 * (levels > 1 ? static_cast<double>(level) / (levels - 1) : 1.0);
    const double w = c.w * 0.45 * scale, h = c.h * 0.35 * scale;
    cairo_move_to(cr, c.cx() - w, c.cy() + h);
    cairo_line_to(cr, c.cx(), c.cy() - h);
    cairo_line_to(cr, c.cx() + w, c.cy() + h);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The same path is stroked twice, wide and dark, then narrower in orange, so the dark part
    // left showing forms the rim. At full scale in a cell 40 high the widths are 12 and 8, leaving
    // 2 on each side.
    cairo_set_line_width(cr, std::max(3.0, c.h * 0.3 * scale));
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.15);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, std::max(2.0, c.h * 0.2 * scale));
    cairo_set_source_rgb(cr, 1.0, 0.62, 0.12);
    cairo_stroke(cr);
}

// Fades from opaque in the middle to nothing at half the shorter side; past that the gradient
// stays transparent, so the corners of the rectangle remain empty. The colour's own alpha is not
// used.
void Glow(cairo_t* cr, const Cell& c, const Rgb& colour) {
    cairo_pattern_t* p = cairo_pattern_create_radial(c.cx(), c.cy(), 0, c.cx(), c.cy(), c.small() / 2);
    cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
    cairo_rectangle(cr, c.x, c.y, c.w, c.h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so dropping ours here is enough to free
    // it later.
    cairo_pattern_destroy(p);
}

void Bullet(cairo_t* cr, const Cell& c, const Rgb& colour, int frame) {
    Glow(cr, c, colour);
    cairo_save(cr);
    cairo_translate(cr, c.cx(), c.cy());
    // Odd frames are 15% taller, which makes the core pulse. The scale is undone before filling,
    // while the path keeps its shape.
    cairo_scale(cr, c.w * 0.22, c.h * 0.22 * (1 + 0.15 * (frame % 2)));
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

void Back(cairo_t* cr, const Cell& c, const Rgb& colour, const std::string& label) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, c.y, 0, c.y + c.h);
    cairo_pattern_add_color_stop_rgb(p, 0, colour.r * 0.35, colour.g * 0.35, colour.b * 0.35);
    cairo_pattern_add_color_stop_rgb(p, 1, colour.r * 0.8, colour.g * 0.8, colour.b * 0.8);
    cairo_rectangle(cr, c.x, c.y, c.w, c.h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Seeding from the label scatters the spots differently from label to label but identically on
    // each run.
    uint32_t seed = Hash(label);
    for (int i = 0; i < 24; ++i) {
        seed = seed * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short cycles, so the top 24 are used. The
        // maximum with 1 keeps the remainder from dividing by zero in a cell narrower than one
        // unit.
        const double x = c.x + (seed >> 8) % static_cast<uint32_t>(std::max(1.0, c.w));
        seed = seed * 1664525u + 1013904223u;
        const double y = c.y + (seed >> 8) % static_cast<uint32_t>(std::max(1.0, c.h));
        cairo_arc(cr, x, y, c.small() * (0.02 + 0.03 * (i % 3)), 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
        cairo_fill(cr);
    }
    // The label gets a band from 40% to 60% of the height, so CentredText shrinks it to that band
    // and not to the whole cell.
    if (!label.empty()) CentredText(cr, Cell{c.x, c.y + c.h * 0.4, c.w, c.h * 0.2}, label, c.h * 0.1, {1, 1, 1, 0.35});
}

void Icon(cairo_t* cr, const Cell& c, const std::string& symbol, const Rgb& colour, int frame) {
    if (symbol == "heart") {
        Heart(cr, c, frame == 0 ? 1.0 : 0.8);
        if (frame > 0) {
            cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
            Heart(cr, c, 0.8);
        }
        return;
    }
    if (symbol == "pause") {
        for (double side : {-1.0, 1.0}) {
            cairo_rectangle(cr, c.cx() + side * c.w * 0.12 - c.w * 0.07, c.cy() - c.h * 0.25, c.w * 0.14, c.h * 0.5);
        }
        SetColour(cr, colour);
        cairo_fill(cr);
        return;
    }
    if (symbol == "lock") {
        cairo_set_line_width(cr, c.small() * 0.1);
        // With y pointing down, the angles from pi to 2 pi are the upper half of the circle. Its
        // ends meet the top edge of the body, which is drawn afterwards and covers them.
        cairo_arc(cr, c.cx(), c.cy() - c.h * 0.05, c.small() * 0.2, kPi, 2 * kPi);
        cairo_set_source_rgb(cr, 0.7, 0.7, 0.75);
        cairo_stroke(cr);
        RoundedRect(cr, c.cx() - c.w * 0.3, c.cy() - c.h * 0.05, c.w * 0.6, c.h * 0.4, c.small() * 0.06);
        cairo_set_source_rgb(cr, 0.95, 0.75, 0.2);
        cairo_fill_preserve(cr);
        Outline(cr, std::max(1.0, c.small() * 0.04));
        return;
    }
    if (symbol == "hourglass") {
        // The corners go top left, top right, bottom left, bottom right, so two edges cross in the
        // middle and a single path gives both triangles.
        cairo_move_to(cr, c.cx() - c.w * 0.3, c.cy() - c.h * 0.4);
        cairo_line_to(cr, c.cx() + c.w * 0.3, c.cy() - c.h * 0.4);
        cairo_line_to(cr, c.cx() - c.w * 0.3, c.cy() + c.h * 0.4);
        cairo_line_to(cr, c.cx() + c.w * 0.3, c.cy() + c.h * 0.4);
        cairo_close_path(cr);
        SetColour(cr, colour);
        cairo_fill_preserve(cr);
        Outline(cr, std::max(1.0, c.small() * 0.04));
        return;
    }
    if (symbol == "stop") {
        // An octagon with a white bar: what is switched off.
        const double r = c.small() * 0.44;
        for (int i = 0; i < 8; ++i) {
            // Starting an eighth of pi off the axis puts flat edges, not corners, at the top,
            // bottom and sides.
            const double a = kPi / 8 + i * kPi / 4;
            if (i == 0)
                cairo_move_to(cr, c.cx() + r * std::cos(a), c.cy() + r * std::sin(a));
            else
                cairo_line_to(cr, c.cx() + r * std::cos(a), c.cy() + r * std::sin(a));
        }
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.9, 0.1, 0.12);
        cairo_fill_preserve(cr);
        Outline(cr, std::max(1.0, c.small() * 0.04));
        cairo_rectangle(cr, c.cx() - r * 0.6, c.cy() - r * 0.14, r * 1.2, r * 0.28);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        return;
    }
    if (symbol == "medal") {
        // A ribbon above a disc; frame 0 gold, frame 1 silver-blue.
        const Rgb disc = frame == 0 ? Rgb{1.0, 0.78, 0.15} : Rgb{0.7, 0.8, 0.95};
        const double r = c.w * 0.4;
        // The disc is sized by the width and rests 2 units above the bottom edge: in a cell 40
        // wide and 60 high, r is 16 and the centre is 42 below the top. The ribbon runs down to
        // that centre and is painted first, so the disc hides its end.
        const double cy = c.y + c.h - r - 2;
        cairo_move_to(cr, c.cx() - c.w * 0.3, c.y + 2);
        cairo_line_to(cr, c.cx() + c.w * 0.3, c.y + 2);
        cairo_line_to(cr, c.cx() + c.w * 0.1, cy);
        cairo_line_to(cr, c.cx() - c.w * 0.1, cy);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, frame == 0 ? 0.85 : 0.2, 0.2, frame == 0 ? 0.25 : 0.8);
        cairo_fill_preserve(cr);
        Outline(cr, 1.0);
        cairo_arc(cr, c.cx(), cy, r, 0, 2 * kPi);
        SetColour(cr, disc);
        cairo_fill_preserve(cr);
        Outline(cr, std::max(1.0, r * 0.1));
        Star(cr, c.cx(), cy, r * 0.55, r * 0.25, 5, 0);
        SetColour(cr, Darker(disc, 0.7));
        cairo_fill(cr);
        return;
    }
    if (symbol == "dot") {
        cairo_arc(cr, c.cx(), c.cy(), c.small() * 0.4, 0, 2 * kPi);
        SetColour(cr, colour);
        cairo_fill(cr);
        return;
    }
    if (symbol == "trophy") {
        const double w = c.w, h = c.h, x0 = c.cx(), top = c.y + h * 0.08;
        // Handles, cup, stem and base.
        cairo_set_line_width(cr, std::max(2.0, h * 0.06));
        for (double side : {-1.0, 1.0}) {
            // Keeps the two rings apart; otherwise a line would join them across the cup. They are
            // centred on the rim's edges and painted first, so the cup covers part of their inner
            // halves.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x0 + side * w * 0.22, top + h * 0.22, h * 0.14, 0, 2 * kPi);
        }
        SetColour(cr, Darker(colour, 0.8));
        cairo_stroke(cr);
        cairo_move_to(cr, x0 - w * 0.22, top);
        cairo_line_to(cr, x0 + w * 0.22, top);
        cairo_curve_to(cr, x0 + w * 0.22, top + h * 0.45, x0 + w * 0.08, top + h * 0.5, x0 + w * 0.04, top + h * 0.55);
        cairo_line_to(cr, x0 + w * 0.04, top + h * 0.7);
        cairo_line_to(cr, x0 + w * 0.16, top + h * 0.8);
        cairo_line_to(cr, x0 - w * 0.16, top + h * 0.8);
        cairo_line_to(cr, x0 - w * 0.04, top + h * 0.7);
        cairo_line_to(cr, x0 - w * 0.04, top + h * 0.55);
        cairo_curve_to(cr, x0 - w * 0.08, top + h * 0.5, x0 - w * 0.22, top + h * 0.45, x0 - w * 0.22, top);
        cairo_close_path(cr);
        SetColour(cr, colour);
        cairo_fill_preserve(cr);
        Outline(cr, std::max(1.0, h * 0.03));
        Star(cr, x0, top + h * 0.22, h * 0.12, h * 0.05, 5, 0);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        return;
    }
    // Anything else: a star; "rating" stars go from unlit (frame 0) to lit.
    const bool bLit = symbol == "rating" ? frame > 0 : frame == 0;
    Star(cr, c.cx(), c.cy(), c.small() * 0.42, c.small() * 0.2, 5, 0);
    SetColour(cr, bLit ? colour : Darker(colour, 0.4));
    cairo_fill_preserve(cr);
    Outline(cr, std::max(1.0, c.small() * 0.04));
}

// Piece k of a box cut into 3 x 3 cells: column k mod 3 from the left, row k div 3 from the
// bottom. Only the corners are rounded, so the edge and centre pieces repeat seamlessly.
void NineSlicePiece(cairo_t* cr, const Cell& c, int piece, bool bBorder, const Rgb& colour) {
    const int col = piece % 3, rowFromTop = 2 - piece / 3;
    // Each piece draws the whole box, shifted so that its own part falls on the cell, and relies
    // on the clip set in Paint to cut off the rest. Piece 5 has column 2 and row 1 from the top,
    // so the box starts two widths left of the cell and one height above it.
    const double bx = c.x - col * c.w, by = c.y - rowFromTop * c.h, bw = 3 * c.w, bh = 3 * c.h;
    const double radius = c.small() * 0.375;
    if (!bBorder) {
        RoundedRect(cr, bx + 4, by + 4, bw - 8, bh - 8, radius);
        SetColour(cr, colour, 0.85);
        cairo_fill(cr);
        return;
    }
    if (piece == 4) {
        // The border has no centre; its cell keeps a faint mark so that it reads as unused.
        cairo_arc(cr, c.cx(), c.cy(), c.small() * 0.1, 0, 2 * kPi);
        SetColour(cr, colour, 0.2);
        cairo_fill(cr);
        return;
    }
    // The stroke is centred 6 units in, so 9 wide it covers 1.5 to 10.5 and the 5 wide colour
    // leaves a dark rim of 2 on both sides. The radius is 2 less than the fill's because the inset
    // is 2 more, which keeps both corners on the same centre.
    RoundedRect(cr, bx + 6, by + 6, bw - 12, bh - 12, radius - 2);
    cairo_set_source_rgba(cr, 0.08, 0.08, 0.12, 1.0);
    cairo_set_line_width(cr, 9);
    cairo_stroke_preserve(cr);
    SetColour(cr, colour);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

void PaintFrame(cairo_t* cr, const LayoutRegion& r, const Cell& c, int frame) {
    // The name's colour is only a start. A valid colour option replaces it and sets
    // explicitColour; a malformed one counts as absent. Without an option, enemies, backdrops and
    // icons use the name's colour, while other kinds that take a colour have a fixed default.
    Rgb colour = ColourOf(r.name);
    bool explicitColour = false;
    if (auto it = r.options.find("colour"); it != r.options.end()) explicitColour = ParseColour(it->second, colour);
    const std::string text = r.options.count("text") ? r.options.at("text") : std::string();
    const std::string& k = r.kind;
    if (k == "hero") {
        Creature(cr, c, explicitColour ? colour : Rgb{0.95, 0.95, 1.0}, 0, frame, r.frames);
    } else if (k == "enemy") {
        // After the shift at most 28 bits remain, so the cast cannot turn negative and shape % 4
        // in Creature stays within 0 to 3.
        Creature(cr, c, colour, static_cast<int>(Hash(r.name) >> 4), frame, r.frames);
    } else if (k == "boomerang") {
        Boomerang(cr, c, frame, r.frames);
    } else if (k == "gem") {
        // Six pictures repeat: the five gems and then the heart, which is value 5 in Gem.
        Gem(cr, c, frame % 6);
    } else if (k == "bullet") {
        Bullet(cr, c, explicitColour ? colour : Rgb{1.0, 0.3, 0.8}, frame);
    } else if (k == "glow") {
        Glow(cr, c, explicitColour ? colour : Rgb{1, 1, 1});
    } else if (k == "frame") {
        RoundedRect(cr, c.x + 2, c.y + 2, c.w - 4, c.h - 4, c.small() * 0.2);
        cairo_set_source_rgba(cr, 0.05, 0.08, 0.2, 0.6);
        cairo_fill_preserve(cr);
        SetColour(cr, explicitColour ? colour : Rgb{0.9, 0.9, 1.0});
        // At 4 wide or less, no more than 2 units lie outside the path, which is just the margin
        // left around it, so the clip cuts nothing off.
        cairo_set_line_width(cr, std::max(1.0, std::min(4.0, c.small() * 0.08)));
        cairo_stroke(cr);
    } else if (k == "button") {
        // Frame 0 up, frame 1 pressed, further frames disabled (grey).
        Rgb face = explicitColour ? colour : Rgb{0.2, 0.6, 1.0};
        if (frame == 1) face = Darker(face, 0.6);
        // Disabled frames drop any colour option as well, so they are grey on every button.
        if (frame >= 2) face = {0.5, 0.5, 0.5};
        // shape=pill rounds the short sides fully: a disc in a square cell.
        const bool bPill = r.options.count("shape") && r.options.at("shape") == "pill";
        // A pill asks for more than the inset box allows and RoundedRect cuts it to size: in a 64
        // by 64 cell, 32 is asked for and 30 is used, half of 60.
        RoundedRect(cr, c.x + 2, c.y + 2, c.w - 4, c.h - 4, c.small() * (bPill ? 0.5 : 0.3));
        SetColour(cr, face);
        cairo_fill_preserve(cr);
        Outline(cr, std::max(1.0, c.small() * 0.05));
        if (!text.empty()) CentredText(cr, c, text, c.h * 0.45, {1, 1, 1});
    } else if (k == "bar") {
        // Diagonal stripes with the region's width as their period, so the strip scrolls seamlessly.
        cairo_rectangle(cr, c.x, c.y, c.w, c.h);
        cairo_set_source_rgba(cr, 0.15, 0.2, 0.35, 0.85);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_rectangle(cr, c.x, c.y, c.w, c.h);
        cairo_clip(cr);
        for (int i = -1; i <= 1; ++i) {
            const double x0 = c.x + i * c.w;
            // Each stripe is half the width across and leans right by the other half from bottom
            // to top. Copies one width to either side carry the pattern on past both edges, so it
            // joins up when the strip is repeated.
            cairo_move_to(cr, x0, c.y + c.h);
            cairo_line_to(cr, x0 + c.w / 2, c.y + c.h);
            cairo_line_to(cr, x0 + c.w, c.y);
            cairo_line_to(cr, x0 + c.w / 2, c.y);
            cairo_close_path(cr);
        }
        SetColour(cr, explicitColour ? colour : Rgb{0.4, 0.8, 1.0}, 0.8);
        cairo_fill(cr);
        cairo_restore(cr);
    } else if (k == "caption") {
        CentredText(cr, c, text, c.h * 0.7, explicitColour ? colour : Rgb{1, 0.95, 0.4});
    } else if (k == "fill") {
        cairo_rectangle(cr, c.x, c.y, c.w, c.h);
        SetColour(cr, explicitColour ? colour : Rgb{1, 1, 1});
        cairo_fill(cr);
    } else if (k == "back") {
        Back(cr, c, colour, text);
    } else if (k == "halo") {
        // A soft ring that widens and brightens with the frame (the level it stands for).
        const double level = r.frames > 1 ? static_cast<double>(frame) / (r.frames - 1) : 1.0;
        Glow(cr, c, explicitColour ? colour : Rgb{1, 1, 1});
        cairo_arc(cr, c.cx(), c.cy(), c.small() * (0.28 + 0.12 * level), 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.5 + 0.5 * level);
        cairo_set_line_width(cr, std::max(1.0, c.small() * (0.03 + 0.05 * level)));
        cairo_stroke(cr);
    } else if (k == "flare") {
        // A four-pointed glint that grows and fades over the sequence and turns as it goes.
        const double t = r.frames > 1 ? static_cast<double>(frame) / r.frames : 0.0;
        const double size = std::sin(kPi * t) * 0.45 + 0.05;
        Star(cr, c.cx(), c.cy(), c.small() * size, c.small() * size * 0.18, 4, t * 0.25);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.4 + 0.6 * std::sin(kPi * t));
        cairo_fill(cr);
    } else if (k == "circle") {
        // The radius is 1 short of the edge because half of the 2 wide line lies outside it, so
        // the ring touches the cell's border uncut.
        cairo_arc(cr, c.cx(), c.cy(), c.small() / 2 - 1, 0, 2 * kPi);
        SetColour(cr, explicitColour ? colour : Rgb{1, 1, 1});
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    } else if (k == "grid") {
        // The half unit puts the line on pixel centres, so on a cell at whole pixels it fills one
        // row or column sharply instead of blurring over two.
        cairo_rectangle(cr, c.x + 0.5, c.y + 0.5, c.w - 1, c.h - 1);
        SetColour(cr, explicitColour ? colour : Rgb{1, 1, 1});
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    } else if (k == "icon") {
        Icon(cr, c, r.options.count("symbol") ? r.options.at("symbol") : std::string(), colour, frame);
    } else if (k == "tiles") {
        NineSlicePiece(cr, c, frame, r.options.count("part") && r.options.at("part") == "border",
                       explicitColour ? colour : Rgb{1, 1, 1});
        // Tiles are put together on screen, so a frame number would show on every tile.
        return;
    }
    // An unknown kind draws nothing of its own, but with several frames it still gets its numbers.
    if (r.frames > 1) FrameNumber(cr, c, frame);
}

void PaintGlyphs(cairo_t* cr, const LayoutRegion& r, int atlasHeight) {
    // Both grid counts are divisors and must not be zero. Whole-number division leaves spare
    // pixels unused: a width of 100 over 16 columns gives cells of 6, with 4 left at the right.
    const int cw = r.width / r.gridX, ch = r.height / r.gridY;
    Rgb colour{1, 1, 1};
    if (auto it = r.options.find("colour"); it != r.options.end()) ParseColour(it->second, colour);
    for (size_t k = 0; k < r.characterMap.size(); ++k) {
        // The cell order of the bitmap text: up the columns for a tall grid, else along the rows,
        // both counted from the lower-left corner.
        int col, row;
        const int index = static_cast<int>(k);
        // In a grid of 4 by 8, index 10 is column 1, row 2; in one of 16 by 8, index 20 is row 1,
        // column 4. A square grid runs along the rows.
        if (r.gridX < r.gridY) {
            col = index / r.gridY;
            row = index % r.gridY;
        } else {
            row = index / r.gridX;
            col = index % r.gridX;
        }
        const double x = r.x + col * cw;
        // The row's upper edge is row + 1 cells above the region's bottom. With an atlas 256 high,
        // r.y = 0, cells of 32 and row 1, that is 256 - 64 = 192 from the top.
        const double y = atlasHeight - (r.y + (row + 1) * ch);
        cairo_save(cr);
        cairo_rectangle(cr, x, y, cw, ch);
        cairo_clip(cr);
        CentredText(cr, Cell{x, y, static_cast<double>(cw), static_cast<double>(ch)},
                    std::string(1, r.characterMap[k]), ch * 0.8, colour);
        cairo_restore(cr);
    }
}

// Cairo hands over the PNG in several chunks, in order; closure is the std::string that collects
// them.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}
}  // namespace

// Returns the PNG bytes, or an empty string with error filled in; the caller tells failure by the
// empty result.
std::string AtlasPainter::Paint(const LayoutAtlas& atlas, std::string& error) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, atlas.width, atlas.height);
    // Cairo reports a failed creation, such as a size it cannot handle, through the status of a
    // surface object and not through a null pointer, so that object still has to be destroyed.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        error = "atlas " + atlas.name + ": no drawing surface";
        cairo_surface_destroy(surface);
        return {};
    }
    cairo_t* cr = cairo_create(surface);
    // Fixed font rendering, whatever the machine's font settings say.
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, fo);
    // The context took a copy of the options, so they can go already.
    cairo_font_options_destroy(fo);

    if (atlas.regions.empty()) {
        // Nothing laid out yet: the atlas's name, faint, so a missing layout is easy to see.
        CentredText(cr, Cell{0, 0, static_cast<double>(atlas.width), static_cast<double>(atlas.height)}, atlas.name,
                    atlas.height * 0.2, {1, 1, 1, 0.25});
    }
    for (const LayoutRegion& r : atlas.regions) {
        if (r.isGlyphs()) {
            PaintGlyphs(cr, r, atlas.height);
            continue;
        }
        for (int f = 0; f < r.frames; ++f) {
            const double x = r.FrameX(f);
            // Converts the frame's bottom edge, counted from below, into a top edge counted from
            // above: 256 high with FrameY 32 and height 64 gives 160.
            const double y = atlas.height - (r.FrameY(f) + r.height);
            cairo_save(cr);
            cairo_rectangle(cr, x, y, r.width, r.height);
            // Keeps shapes larger than their cell out of the neighbouring frames, and empties the
            // path so that the first arc of a helper starts clean. Clips only ever shrink, so
            // without the restore below the next frame would be cut to nothing; the restore also
            // resets line caps, joins and colours.
            cairo_clip(cr);
            PaintFrame(cr, r, Cell{x, y, static_cast<double>(r.width), static_cast<double>(r.height)}, f);
            cairo_restore(cr);
        }
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    std::string png;
    if (cairo_surface_write_to_png_stream(surface, AppendBytes, &png) != CAIRO_STATUS_SUCCESS) {
        error = "atlas " + atlas.name + ": PNG could not be written";
        // Some chunks may have arrived before the failure, and a partial picture would pass for
        // success with the caller.
        png.clear();
    }
    cairo_surface_destroy(surface);
    return png;
}
