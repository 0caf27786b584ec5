#include "global/XTimeText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::string XTimeText::Format(double seconds) {
    // Plain digits for every time a clock can show; the exponent form ("1E-05", "1E+15") only
    // for magnitudes below 0.0001 or from 10^15 up, where plain digits would run long.
    const double magnitude = std::fabs(seconds);
    const bool exponent = seconds != 0.0 && (magnitude < 1e-4 || magnitude >= 1e15);
    char buf[64];
    const std::to_chars_result result = std::to_chars(
        buf, buf + sizeof buf, seconds, exponent ? std::chars_format::scientific : std::chars_format::fixed);
    if (result.ec != std::errc()) return "0";
    std::string text(buf, result.ptr);
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

bool XTimeText::Parse(std::string_view text, double& seconds) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    // from_chars takes '-' but not '+'.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;
    }
    if (text.empty()) return false;

    double value = 0.0;
    const char* const end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != end) return false;
    if (!std::isfinite(value)) return false;
    seconds = value;
    return true;
}
