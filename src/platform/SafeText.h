#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Text from files and the command line, made fit for a message: quoted, with control bytes,
// broken UTF-8, quotes and backslashes escaped (\xHH, \", \\) so that nothing in a file can move
// the cursor or recolour a terminal, and cut to a short excerpt. Invisible characters that still
// act on the text (zero-width spaces, direction overrides, the byte-order mark, ...) are written
// as the \xHH of each of their UTF-8 bytes, so a reader sees that something is there.
class SafeText {
public:
    SafeText() = delete;

    // Enough to recognise a word of bad input.
    static constexpr size_t kExcerptBytes = 40;

    // "<text>" when it fits in maxBytes, else its first maxBytes bytes as "<start>"... (N bytes).
    static std::string Quote(std::string_view text, size_t maxBytes = kExcerptBytes);
    // A path in full, escaped the same way.
    static std::string QuotePath(std::string_view path);
    // Escaped as above, without quotes.
    static std::string Escape(std::string_view text);
};
