// Splits a line into words, and reads numbers and keywords from them.
#include "scenario/Words.h"

#include <bit>
#include <charconv>
#include <limits>

namespace Scenario {
namespace {

// Cuts a line into words once, in the constructor, and then hands them out in order. Quotes and
// bytes are checked there, so a badly formed line fails before a word is read. The readers share
// the position _next, which Word and Skip move forward; Number builds on Word, and Integer, Ratio
// and Vector build on Number. Printable serves both to check words and to make text fit for
// messages.
constexpr std::string_view Blanks = " \t";
constexpr std::string_view WordEnds = " \t#";
constexpr char CommentMark = '#';
constexpr char QuoteMark = '"';

bool IsControl(char byte) {
    // Bytes from 0x80 up pass here, because they may belong to UTF-8 characters; the tab passes
    // because it separates words.
    return (byte >= '\0' && byte < ' ' && byte != '\t') || byte == '\x7F';
}

int LeadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

/// The bytes of the printable character that the text starts with; 0 when it starts with anything else.
std::size_t CharacterLength(std::string_view text) {
    struct Form {
        unsigned char firstLead, lastLead, lowestSecond, highestSecond;
    };
    // The well-formed sequences of UTF-8, less the control characters from U+0080 to U+009F.
    constexpr Form Forms[] = {{0xC2, 0xC2, 0xA0, 0xBF}, {0xC3, 0xDF, 0x80, 0xBF}, {0xE0, 0xE0, 0xA0, 0xBF},
                              {0xE1, 0xEC, 0x80, 0xBF}, {0xED, 0xED, 0x80, 0x9F}, {0xEE, 0xEF, 0x80, 0xBF},
                              {0xF0, 0xF0, 0x90, 0xBF}, {0xF1, 0xF3, 0x80, 0xBF}, {0xF4, 0xF4, 0x80, 0x8F}};

    // The leading one bits of the first byte give the length: 0xC3 0xA9 has two, falls in the row
    // from 0xC3 to 0xDF, and counts as 2 bytes. The text must not be empty.
    const std::size_t length = LeadingOnes(text.front());
    if (length == 0)
        return IsControl(text.front()) ? 0 : 1;
    // A single leading one marks a continuation byte, which cannot start a character; a length
    // beyond the text is a character cut short.
    if (length == 1 || length > text.size())
        return 0;
    const auto fits = [lead = static_cast<unsigned char>(text[0]),
                       second = static_cast<unsigned char>(text[1])](const Form& form) {
        return lead >= form.firstLead && lead <= form.lastLead && second >= form.lowestSecond &&
               second <= form.highestSecond;
    };
    const auto continues = [](char byte) { return LeadingOnes(byte) == 1; };
    // The table bounds only the first two bytes, so the third and fourth are checked here as
    // continuation bytes.
    return std::ranges::any_of(Forms, fits) && std::ranges::all_of(text.substr(1, length - 1), continues) ? length : 0;
}

Malformed NotText(std::string_view text) {
    return Malformed("this is not text: " + Quote(text));
}

/// Takes the first word off the rest of a line.
std::string_view TakeWord(std::string_view& rest) {
    const bool quoted = rest.front() == QuoteMark;
    // For a quoted word the search for its end starts at the closing quote, so blanks and # inside
    // the quotes belong to the word.
    const std::size_t closing = quoted ? rest.find(QuoteMark, 1) : 0;
    if (closing == std::string_view::npos)
        throw Malformed("a closing quote is missing");
    const std::string_view word = rest.substr(0, rest.find_first_of(WordEnds, closing));
    if (Printable(word) != word)
        throw NotText(word);
    // Refuses "a"b, where the word runs past its closing quote, and a"b, where a quote turns up
    // inside.
    if (quoted ? word.size() != closing + 1 : word.find(QuoteMark) != std::string_view::npos)
        throw Malformed("quotes go round a whole word: " + Quote(word));
    rest.remove_prefix(word.size());
    return quoted ? word.substr(1, closing - 1) : word;
}

} // namespace

std::string Printable(std::string_view text) {
    constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string result;
    while (!text.empty()) {
        const std::size_t length = CharacterLength(text);
        const auto byte = static_cast<unsigned char>(text.front());
        if (length > 0)
            result += text.substr(0, length);
        else
            result += {'\\', 'x', Digits[byte / Digits.size()], Digits[byte % Digits.size()]};
        // A bad byte goes alone, so reading picks up again at the very next byte.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return result;
}

std::string Quote(std::string_view text) {
    constexpr std::size_t LongestQuotation = 80;
    return QuoteMark + Printable(text.substr(0, LongestQuotation)) + (text.size() > LongestQuotation ? "..." : "") +
           QuoteMark;
}

std::optional<double> ParseNumber(std::string_view text) {
    // from_chars takes no leading plus, so one is dropped here; "+-5" keeps its plus and is no
    // number.
    const std::string_view digits = text.substr(text.starts_with('+') && !text.starts_with("+-") ? 1 : 0);
    double value = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Comes before the range test, so that text with a tail, such as 1e999x, is no number rather
    // than one out of range.
    if (error == std::errc::invalid_argument || end != digits.data() + digits.size())
        return std::nullopt;
    if (error == std::errc::result_out_of_range)
        throw Malformed(Quote(text) + " is beyond the range of numbers");
    // from_chars also reads inf and nan.
    if (!std::isfinite(value))
        throw Malformed(Quote(text) + " is not a finite number");
    return value;
}

Words::Words(std::string_view line) {
    if (std::ranges::any_of(line, IsControl))
        throw NotText(line);
    while (true) {
        line.remove_prefix(std::min(line.find_first_not_of(Blanks), line.size()));
        if (line.empty() || line.front() == CommentMark)
            break;
        // Noted before TakeWord strips the quotes; At needs it to tell a keyword from a quoted
        // word.
        const bool quoted = line.front() == QuoteMark;
        _words.push_back({std::string(TakeWord(line)), quoted});
    }
}

bool Words::At(std::string_view keyword) const {
    return !AtEnd() && !_words[_next].quoted && _words[_next].text == keyword;
}

bool Words::Skip(std::string_view keyword) {
    if (!At(keyword))
        return false;
    ++_next;
    return true;
}

void Words::Expect(std::string_view keyword) {
    // When the line has ended, Word throws its own message first.
    if (!Skip(keyword))
        throw Unexpected(Quote(keyword), Word(Quote(keyword)));
}

void Words::ExpectEnd() const {
    if (!AtEnd())
        throw Unexpected("the end of the line", _words[_next].text);
}

std::string Words::Word(std::string_view what) {
    if (AtEnd())
        throw Malformed("expected " + std::string(what) + ", but the line ends");
    return _words[_next++].text;
}

double Words::Number(std::string_view what) {
    const std::string word = Word(what);
    const std::optional<double> value = ParseNumber(word);
    if (!value)
        throw Unexpected(what, word);
    return *value;
}

int Words::Integer(std::string_view what) {
    const double value = Number(what);
    // Number has already moved on, hence _next - 1. The range is tested before the cast, which is
    // undefined for a double outside int; 1e3 passes, 2.5 does not.
    if (value != std::trunc(value) || std::abs(value) > std::numeric_limits<int>::max())
        throw Unexpected(what, _words[_next - 1].text);
    return static_cast<int>(value);
}

double Words::Ratio() {
    constexpr std::string_view What = "a ratio from 0 to 1";
    const double value = Number(What);
    if (value < 0.0 || value > 1.0)
        throw Unexpected(What, _words[_next - 1].text);
    return value;
}

VEKMathVector Words::Vector(std::string_view what) {
    const std::string numbers = "three numbers for " + std::string(what);
    // Braces guarantee that the three are read from left to right.
    return {Number(numbers), Number(numbers), Number(numbers)};
}

bool Words::OnOrOff() {
    constexpr std::string_view What = "on or off";
    const std::string word = Word(What);
    if (word != "on" && word != "off")
        throw Unexpected(What, word);
    return word == "on";
}

Malformed Words::Unexpected(std::string_view what, std::string_view found) {
    return Malformed("expected " + std::string(what) + ", found " + Quote(found));
}

} // namespace Scenario
