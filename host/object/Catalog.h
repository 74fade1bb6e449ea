// Resource files and message catalogs: `<name>.texts` in the resource folder, one `Key = "text"` a line.
// A line that starts with # is a comment; \n, \" and \\ are the escapes in a text.
#pragma once

#include "object/Strings.h"

#include <filesystem>
#include <optional>
#include <vector>

/// The host's own texts.
inline constexpr const char* VEKHostCatalog = "VEKHost";

namespace VEKMsgCatalog {

/// Also forgets the files read so far.
void SetResourceFolder(const std::filesystem::path& folder);
const std::filesystem::path& GetResourceFolder();

std::optional<VEKUnicodeString> Find(std::string_view catalog, std::string_view key);
/// The key's text with /p1, /p2 ... replaced by the parameters; the default text when the catalog lacks the key.
VEKUnicodeString BuildMessage(std::string_view catalog, std::string_view key,
                              const std::vector<std::string>& parameters = {}, std::string_view defaultText = {});
/// What was wrong with the first missing or malformed file met since the last call, in one line that names it.
/// The keys that such a file does not give count as absent.
std::optional<std::string> TakeFault();

} // namespace VEKMsgCatalog
