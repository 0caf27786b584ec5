#pragma once
#include <cstdint>
#include <span>

// Writes a whole number into a row of character slots from the right: suffix, the lowest digits,
// prefix, then empty slots up to the left end. The number displays use it at every layout.
class JDigitWriter {
public:
    JDigitWriter() = delete;

    static constexpr char16_t NULLCHAR = 0;

    // |number|; the smallest int64 has no magnitude in range and saturates to the largest
    // (reported through the log).
    static int64_t Magnitude(int64_t number);
    // Decimal digits of a magnitude; 1 for 0. A negative value counts the digits of its magnitude.
    static int CountDigits(int64_t number);

    // numDigits places are written (digits, or '0' while bShowZero, or nothing), a prefix and a
    // suffix unless NULLCHAR, and the remaining left-hand slots are emptied. Needs
    // numDigits + 2 slots; with fewer, writing stops at the left end and false is returned.
    static bool Write(std::span<char16_t> slots, int64_t number, int numDigits, bool bShowZero, char16_t prefixChar,
                      char16_t suffixChar);
};
