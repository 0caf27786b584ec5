/*
 * Breaks a number into decimal digits and lays them out against the right end of the caller's
 * slots. Digit work is done on zero or negative values, so the smallest int64 needs no special
 * case there. Write drops the sign, which a caller can show through the prefix.
 */
#include "framework/JDigitWriter.h"

#include <limits>

#include "framework/JTools.h"

int64_t JDigitWriter::Magnitude(int64_t number) {
    if (number >= 0) return number;
    // Negating this value would overflow, which is undefined.
    if (number == std::numeric_limits<int64_t>::min()) {
        JTools::Log("[ERROR] JDigitWriter: the magnitude of " + std::to_string(number) + " is out of range, " +
                    std::to_string(std::numeric_limits<int64_t>::max()) + " is used");
        return std::numeric_limits<int64_t>::max();
    }
    return -number;
}

int JDigitWriter::CountDigits(int64_t number) {
    // Counted on the negative side, where every int64 has its magnitude.
    int64_t n = number > 0 ? -number : number;
    int count = 1;
    // -1234 becomes -123, -12, then -1: three divisions, count 4.
    while (n <= -10) {
        n /= 10;
        ++count;
    }
    return count;
}

bool JDigitWriter::Write(std::span<char16_t> slots, int64_t number, int numDigits, bool bShowZero, char16_t prefixChar,
                         char16_t suffixChar) {
    // Digits of the magnitude, lowest first; 19 digits cover every int64.
    char16_t digits[20];
    int numDigitsOfNumber = 0;
    int64_t n = number > 0 ? -number : number;
    do {
        // The remainder is 0 to -9, so subtracting it adds the digit: -47 leaves -7 and stores
        // '7'.
        digits[numDigitsOfNumber++] = static_cast<char16_t>(u'0' - static_cast<int>(n % 10));
        n /= 10;
    } while (n != 0);

    int64_t p = static_cast<int64_t>(slots.size()) - 1;
    bool bFits = true;
    auto put = [&](char16_t c) {
        if (p < 0) {
            bFits = false;
            return;
        }
        slots[static_cast<size_t>(p--)] = c;
    };

    if (suffixChar != NULLCHAR) put(suffixChar);
    // Higher digits beyond numDigits are dropped: 1234 in 2 places shows 34.
    for (int q = 0; q < numDigits; ++q) {
        if (q < numDigitsOfNumber)
            put(digits[q]);
        else if (bShowZero)
            put(u'0');
    }
    if (prefixChar != NULLCHAR) put(prefixChar);
    for (; p >= 0; --p) slots[static_cast<size_t>(p)] = NULLCHAR;
    return bFits;
}
