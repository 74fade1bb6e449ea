// Names and texts.
#include "object/Strings.h"

#include <array>
#include <charconv>

void VEKUnicodeString::ReplaceSubString(std::string_view what, std::string_view with) {
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // is not expanded again.
    for (auto at = find(what); at != npos; at = find(what, at + with.size()))
        replace(at, what.size(), with);
}

std::string VEKFormatNumber(double value) {
    constexpr int Decimals = 6;
    // The largest double has 309 integer digits; sign, point and six decimals make 317.
    constexpr std::size_t LongestNumber = 320;
    std::array<char, LongestNumber> buffer{};
    const auto end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed, Decimals).ptr;
    std::string text(buffer.begin(), end);
    // Infinities and NaN have no point and stay as they are.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    // -0.0000001 is written "-0.000000", then trimmed to "-0".
    return text == "-0" ? "0" : text;
}
