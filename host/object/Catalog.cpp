// Reads resource files and message catalogs, each once, and builds messages and errors from them.
#include "object/Catalog.h"

#include "object/Error.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <utility>

namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

// Serves texts by catalog and key from files read on first use and then kept. Find and
// BuildMessage go through GetCatalog, which reads a file at most once until SetResourceFolder
// empties the cache. Read skips malformed lines and leaves a fault to be collected by TakeFault,
// so lookups carry on with whatever was readable. The folder, cache and fault are shared by the
// whole program and have no lock.
std::filesystem::path resourceFolder;
std::map<std::string, Texts, std::less<>> catalogs;
std::optional<std::string> fault;

// Later faults are dropped until the first has been taken or the folder is set again.
void ReportFault(std::string text) {
    if (!fault)
        fault = std::move(text);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r";
    // For blank text the search finds nothing and the cap leaves an empty view; below, npos + 1
    // wraps to 0, which also gives an empty one.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

bool IsKey(std::string_view key) {
    const auto isKeyCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; };
    return !key.empty() && std::ranges::all_of(key, isKeyCharacter);
}

std::optional<std::string> Unquote(std::string_view quoted) {
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"')
        return std::nullopt;
    std::string text;
    bool escaped = false;
    for (const char c : quoted.substr(1, quoted.size() - 2)) {
        if (std::iscntrl(static_cast<unsigned char>(c)) || (!escaped && c == '"'))
            return std::nullopt;
        // A backslash before any character other than n yields that character itself.
        if (escaped || c != '\\')
            text += escaped && c == 'n' ? '\n' : c;
        // An escaped backslash opens no new escape, so two backslashes and an n give one backslash
        // and the letter n, not a line break.
        escaped = !escaped && c == '\\';
    }
    // Still escaped here means that the closing quote was itself escaped, so the text never ended.
    return escaped ? std::nullopt : std::optional(text);
}

Texts Read(const std::filesystem::path& path) {
    Texts texts;
    std::ifstream file(path, std::ios::binary);
    std::string buffer;
    for (int number = 1; std::getline(file, buffer); ++number) {
        const std::string_view line = Trim(buffer);
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t equals = line.find('=');
        const std::string_view key = Trim(line.substr(0, equals));
        // Without an equals sign this is the whole line, which cannot be both a key and a quoted text.
        const std::optional<std::string> text = Unquote(Trim(line.substr(equals + 1)));
        // The last of several lines with the same key wins.
        if (IsKey(key) && text)
            texts.insert_or_assign(std::string(key), *text);
        else
            ReportFault(path.string() + ":" + std::to_string(number) + ": expected Key = \"text\"");
    }
    // A file that could not be opened never reaches its end, so this covers both a missing file
    // and a failed read.
    if (!file.eof())
        ReportFault("cannot read the resource file " + path.string());
    return texts;
}

const Texts& GetCatalog(std::string_view name) {
    auto found = catalogs.find(name);
    // An unreadable file is kept as an empty catalog and not tried again. Map nodes do not move,
    // so references handed out hold until the cache is cleared.
    if (found == catalogs.end())
        found = catalogs.emplace(name, Read(resourceFolder / (std::string(name) + ".texts"))).first;
    return found->second;
}

/// In one pass, so that a parameter that itself looks like a placeholder stays as it is.
std::string Substitute(std::string_view pattern, const std::vector<std::string>& parameters) {
    constexpr std::string_view Mark = "/p";
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const std::size_t digit = at + Mark.size();
        const bool marked = digit < pattern.size() && pattern.substr(at).starts_with(Mark);
        // One digit counts, from 1: "/p2 of /p1" with 5 and 3 gives "3 of 5", and "/p12" is
        // parameter 1 followed by a 2. A 0 wraps to a huge index and, like a number beyond the
        // parameters, leaves the mark as written.
        const auto index = marked ? static_cast<std::size_t>(pattern[digit] - '1') : parameters.size();
        if (index < parameters.size()) {
            text += parameters[index];
            at = digit;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

} // namespace

void VEKMsgCatalog::SetResourceFolder(const std::filesystem::path& folder) {
    resourceFolder = folder;
    catalogs.clear();
    fault.reset();
}

const std::filesystem::path& VEKMsgCatalog::GetResourceFolder() {
    return resourceFolder;
}

std::optional<VEKUnicodeString> VEKMsgCatalog::Find(std::string_view catalog, std::string_view key) {
    const Texts& texts = GetCatalog(catalog);
    const auto found = texts.find(key);
    if (found == texts.end())
        return std::nullopt;
    return VEKUnicodeString(found->second, found->first);
}

VEKUnicodeString VEKMsgCatalog::BuildMessage(std::string_view catalog, std::string_view key,
                                             const std::vector<std::string>& parameters, std::string_view defaultText) {
    const std::optional<VEKUnicodeString> text = Find(catalog, key);
    // The default text has its placeholders filled too.
    return {Substitute(text ? *text : defaultText, parameters), VEKString(key)};
}

std::optional<std::string> VEKMsgCatalog::TakeFault() {
    return std::exchange(fault, std::nullopt);
}

VEKUnicodeString VEKError::GetNLSDiagnostic() const {
    // The key doubles as default text, so a message that the catalog lacks still shows something.
    return VEKMsgCatalog::BuildMessage(_catalog, _key, _diagnosticParameters, _key);
}

VEKUnicodeString VEKError::GetNLSMessage() const {
    VEKUnicodeString message = GetNLSDiagnostic();
    // With no default text, a key without advice gives an empty string and adds no line.
    const VEKUnicodeString advice = VEKMsgCatalog::BuildMessage(
        _catalog, _key + ".Advice", _adviceParameters.empty() ? _diagnosticParameters : _adviceParameters);
    if (!advice.empty())
        message += "\n" + advice;
    return message;
}
