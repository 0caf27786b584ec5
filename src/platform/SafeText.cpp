#include "platform/SafeText.h"

namespace {

// Code points that show nothing yet act on the text around them: the format characters (soft
// hyphen, zero-width spaces and joiners, the direction marks, embeddings, overrides and isolates,
// the byte-order mark, tags, ...) and the line and paragraph separators. A word that fails to
// parse because of one must show it.
bool IsInvisible(uint32_t code) {
    struct Range {
        uint32_t first;
        uint32_t last;
    };
    static constexpr Range kInvisible[] = {
        {0x00ad, 0x00ad},   {0x0600, 0x0605},   {0x061c, 0x061c},   {0x06dd, 0x06dd},   {0x070f, 0x070f},
        {0x0890, 0x0891},   {0x08e2, 0x08e2},   {0x180e, 0x180e},   {0x200b, 0x200f},   {0x2028, 0x202e},
        {0x2060, 0x206f},   {0xfeff, 0xfeff},   {0xfff9, 0xfffb},   {0xfffe, 0xffff},   {0x110bd, 0x110bd},
        {0x110cd, 0x110cd}, {0x13430, 0x1343f}, {0x1bca0, 0x1bca3}, {0x1d173, 0x1d17a}, {0xe0001, 0xe0001},
        {0xe0020, 0xe007f},
    };
    for (const Range& r : kInvisible)
        if (code >= r.first && code <= r.last) return true;
    return false;
}

// The length of the UTF-8 sequence at text[i] that is safe to print as it is, or 0.
size_t PrintableSequence(std::string_view text, size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7f) return c == '"' || c == '\\' ? 0 : 1;
    size_t length = 0;
    uint32_t code = 0;
    if (c >= 0xc2 && c <= 0xdf) {
        length = 2;
        code = c & 0x1fu;
    } else if (c >= 0xe0 && c <= 0xef) {
        length = 3;
        code = c & 0x0fu;
    } else if (c >= 0xf0 && c <= 0xf4) {
        length = 4;
        code = c & 0x07u;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xc0u) != 0x80u) return 0;
        code = (code << 6) | (next & 0x3fu);
    }
    // Overlong forms, surrogates, code points past Unicode and the C1 controls are escaped.
    static constexpr uint32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff) return 0;
    if (code < 0xa0 || IsInvisible(code)) return 0;
    return length;
}

std::string EscapeBytes(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() + 2);
    for (size_t i = 0; i < text.size();) {
        if (const size_t n = PrintableSequence(text, i); n > 0) {
            out.append(text.substr(i, n));
            i += n;
            continue;
        }
        const auto c = static_cast<unsigned char>(text[i++]);
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(static_cast<char>(c));
        } else {
            out += "\\x";
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xfu]);
        }
    }
    return out;
}

}  // namespace

std::string SafeText::Quote(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return "\"" + EscapeBytes(text) + "\"";
    // Cut before a UTF-8 continuation byte rather than through a character.
    size_t cut = maxBytes;
    for (int back = 0; back < 3 && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0u) == 0x80u; ++back) --cut;
    return "\"" + EscapeBytes(text.substr(0, cut)) + "\"... (" + std::to_string(text.size()) + " bytes)";
}

std::string SafeText::QuotePath(std::string_view path) { return "\"" + EscapeBytes(path) + "\""; }

std::string SafeText::Escape(std::string_view text) { return EscapeBytes(text); }
