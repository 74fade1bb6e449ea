// Names and texts. Both are UTF-8.
#pragma once

#include <string>
#include <string_view>

using VEKString = std::string;

/// A text for the person. One that was built from a catalog remembers its key.
class VEKUnicodeString : public std::string {
public:
    using std::string::string;
    VEKUnicodeString() = default;
    VEKUnicodeString(std::string text, VEKString key = {}) : std::string(std::move(text)), _key(std::move(key)) {}

    const VEKString& GetKey() const { return _key; }
    /// Replaces every occurrence.
    void ReplaceSubString(std::string_view what, std::string_view with);

private:
    VEKString _key;
};

/// A number as people write it: at most six decimals, no trailing zeros, whatever the locale.
std::string VEKFormatNumber(double value);
