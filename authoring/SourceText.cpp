/*
 * Converts between the UTF-8 text authors edit and the code-page-1252 bytes a course stores, using
 * brace escapes for the program's own codes. toCourse reads the text one character or escape at a
 * time. It tries plain ASCII, then the alias table, then the code page's reverse table, and
 * records a located fault for anything it cannot place instead of stopping. toReadable goes the
 * other way: it groups superscript runs into one escape and gives each other byte a spelling that
 * toCourse reads back as the same byte. The lookup tables are built once, on first use, from
 * cp1252ToUnicode and are shared by both directions.
 */
#include "authoring/SourceText.h"
#include "platform/Cp1252.h"
#include <array>
#include <charconv>
#include <cstdio>
#include <optional>
#include <unordered_map>

namespace {

// Superscript digits 0 to 9 are the ten consecutive bytes from here up; escapeBytes, isSuperscript
// and toReadable all depend on that run being unbroken.
constexpr unsigned char kSuperscriptZero = 134;
constexpr unsigned char kSuperscriptMinus = 187;

struct NamedEscape {
    const char* name;
    unsigned char byte;
};
// The named escapes. The first name of a byte is the one written back.
constexpr std::array<NamedEscape, 11> kNamed = {{
    {"<=", 126},
    {">=", 128},
    {"prop", 129},
    {"approx", 131},
    {"root", 178},
    {"gap", 190},
    {"/", 192},
    {"times", 215},
    {"div", 247},
    {"+-", 177},
    {"pound", 163},
}};

// Characters an author would type for the program's codes. "²", "³" and "¹" are here because a
// plain code-page reading would turn "cm²" into a radical sign: in this course they always mean
// superscripts.
const std::unordered_map<char32_t, unsigned char>& unicodeAliases()
{
    static const std::unordered_map<char32_t, unsigned char> aliases = [] {
        std::unordered_map<char32_t, unsigned char> m = {
            {U'\u2264', 126}, {U'\u2265', 128}, {U'\u221D', 129}, {U'\u2248', 131}, {U'\u221A', 178},
            {U'\u2070', 134}, {U'\u00B9', 135}, {U'\u00B2', 136}, {U'\u00B3', 137}, {U'\u207B', 187},
        };
        // Unicode's superscripts four to nine are U+2074 to U+2079, so they follow on from U+2070;
        // one, two and three sit elsewhere in Unicode and are listed above.
        for (char32_t d = 4; d <= 9; ++d)
            m[U'\u2070' + d] = static_cast<unsigned char>(kSuperscriptZero + d);
        return m;
    }();
    return aliases;
}

// Unicode of each byte in the code page; 0 where the code page has no printable character.
const std::array<char32_t, 256>& byteToUnicode()
{
    static const std::array<char32_t, 256> table = [] {
        std::array<char32_t, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const QString s = cp1252ToUnicode(std::string(1, static_cast<char>(b)));
            // A byte the code page does not map comes back as an empty string and is stored as 0.
            const char32_t u = s.isEmpty() ? 0 : s.at(0).unicode();
            // Bytes the code page leaves undefined come back as C1 control characters.
            t[static_cast<std::size_t>(b)] = (u >= 0x80 && u < 0xA0) ? 0 : u;
        }
        return t;
    }();
    return table;
}

const std::unordered_map<char32_t, unsigned char>& unicodeToByte()
{
    static const std::unordered_map<char32_t, unsigned char> map = [] {
        std::unordered_map<char32_t, unsigned char> m;
        const auto& table = byteToUnicode();
        // Reverse of byteToUnicode; zero entries are skipped, so unmapped bytes can never be
        // reached from text, and toCourse consults the aliases before this map.
        for (int b = 0; b < 256; ++b)
            if (table[static_cast<std::size_t>(b)] != 0)
                m[table[static_cast<std::size_t>(b)]] = static_cast<unsigned char>(b);
        return m;
    }();
    return map;
}

// Maps one capital letter to its algebra byte: A gives 147, Q (i = 16) gives 163, and R (i = 17)
// jumps to 165, so Z ends at 173; any other name gives nothing.
std::optional<unsigned char> algebraLetter(std::string_view name)
{
    if (name.size() != 1 || name[0] < 'A' || name[0] > 'Z')
        return std::nullopt;
    const int i = name[0] - 'A';
    // The letters skip code 164.
    return static_cast<unsigned char>(i < 17 ? 147 + i : 148 + i);
}

// The bytes an escape stands for, or an explanation of why it stands for nothing.
bool escapeBytes(std::string_view name, std::string& out, std::string& why)
{
    // {^...} gives one byte per character, so {^-3} yields kSuperscriptMinus and then
    // kSuperscriptZero + 3.
    if (!name.empty() && name[0] == '^') {
        if (name.size() == 1) {
            why = "the superscript escape {^} holds no digits";
            return false;
        }
        for (char c : name.substr(1)) {
            if (c >= '0' && c <= '9')
                out.push_back(static_cast<char>(kSuperscriptZero + (c - '0')));
            else if (c == '-')
                out.push_back(static_cast<char>(kSuperscriptMinus));
            else {
                // Bytes already pushed for earlier characters stay in out; the caller's fault is
                // what makes the result unusable.
                why = "a superscript escape holds only digits and \"-\", not \"" + std::string(1, c) + "\"";
                return false;
            }
        }
        return true;
    }
    if (!name.empty() && name[0] == '#') {
        int code = -1;
        const auto digits = name.substr(1);
        // from_chars must consume every digit and give 0 to 255, so {#12a}, {#300}, {#-1} and an
        // empty {#} are all refused.
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), code);
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || code < 0 || code > 255) {
            why = "{" + std::string(name) + "} is not a byte code from 0 to 255";
            return false;
        }
        out.push_back(static_cast<char>(code));
        return true;
    }
    // Named escapes are tried before algebra letters; no name in kNamed is a single capital
    // letter, so the two never compete.
    for (const auto& e : kNamed)
        if (name == e.name) {
            out.push_back(static_cast<char>(e.byte));
            return true;
        }
    if (const auto letter = algebraLetter(name)) {
        out.push_back(static_cast<char>(*letter));
        return true;
    }
    why = "unknown escape {" + std::string(name) + "}";
    return false;
}

// One UTF-8 character at pos; false for a malformed sequence.
bool nextCodePoint(std::string_view text, std::size_t& pos, char32_t& cp)
{
    // The lead byte decides how many continuation bytes follow and which low bits carry the value;
    // a stray continuation byte, or a lead of F8 or above, is consumed alone and reported.
    const auto lead = static_cast<unsigned char>(text[pos]);
    int extra = 0;
    if (lead < 0x80) {
        cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        cp = lead & 0x1F;
        extra = 1;
    } else if ((lead & 0xF0) == 0xE0) {
        cp = lead & 0x0F;
        extra = 2;
    } else if ((lead & 0xF8) == 0xF0) {
        cp = lead & 0x07;
        extra = 3;
    } else {
        ++pos;
        return false;
    }
    ++pos;
    for (int i = 0; i < extra; ++i) {
        // On a missing or wrong continuation byte, pos is left on that byte, so the caller reads
        // it again as a new lead rather than losing it.
        if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80)
            return false;
        cp = (cp << 6) | (static_cast<unsigned char>(text[pos]) & 0x3F);
        ++pos;
    }
    // Overlong forms and surrogates are not characters.
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    // For example, C0 80 decodes to 0 with one continuation, below the two-byte minimum of 0x80,
    // so it is refused; F5 leads give values above 0x10FFFF.
    return cp >= kMinimum[extra] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

// Writes at most three bytes; it is only given code-page characters, and those all lie in the
// Basic Multilingual Plane.
void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string codeEscape(unsigned char b) { return "{#" + std::to_string(b) + "}"; }

bool isSuperscript(unsigned char b) { return (b >= kSuperscriptZero && b <= kSuperscriptZero + 9) || b == kSuperscriptMinus; }

// How one byte is written, superscripts aside.
std::string readableByte(unsigned char b)
{
    if (b == '{')
        return "{{";
    if (b == '\t')
        return "\t";
    for (const auto& e : kNamed)
        if (e.byte == b && b != 163 && b != 215 && b != 247 && b != 177)  // those read well as they are
            return std::string("{") + e.name + "}";
    // Reverse of algebraLetter: 165 gives i = 17, which is 'R'. Byte 163 is left to kNamed's pound
    // above, and 164 is the code the letters skip.
    if (b >= 147 && b <= 173 && b != 163 && b != 164) {
        const int i = b < 164 ? b - 147 : b - 148;
        return std::string("{") + static_cast<char>('A' + i) + "}";
    }
    // Control bytes, the invisible no-break space and soft hyphen, and the bytes whose
    // characters are read back as superscripts.
    if (b < 32 || b == 127 || b == 160 || b == 179 || b == 185)
        return codeEscape(b);
    // A byte with no printable code-page character gets the numeric escape.
    const char32_t u = byteToUnicode()[b];
    if (u == 0)
        return codeEscape(b);
    std::string out;
    appendUtf8(out, u);
    return out;
}

// An editor may trim whitespace from line ends; the last one is written as an escape instead.
void protectLineEnd(std::string& out, std::size_t lineStart)
{
    // For example, the line "x = 2 " becomes "x = 2{#32}"; only the last blank needs escaping,
    // since the ones before it are no longer at the line end.
    if (out.size() > lineStart && (out.back() == ' ' || out.back() == '\t')) {
        const char last = out.back();
        out.pop_back();
        out += codeEscape(static_cast<unsigned char>(last));
    }
}

} // namespace

// Reports every fault rather than stopping at the first, and still fills bytes around them; bytes
// are only meaningful when ok() holds.
SourceText::Result SourceText::toCourse(std::string_view utf8, bool multiLine, int firstLine)
{
    Result r;
    int line = firstLine;
    int column = 1;
    std::size_t pos = 0;
    // line is captured by reference, so each fault carries the line being read when it is raised.
    auto fault = [&](int col, std::string message) { r.faults.push_back({line, col, std::move(message)}); };
    while (pos < utf8.size()) {
        const char c = utf8[pos];
        const int here = column;
        // CR LF counts as one break; a CR followed by anything else falls through to the lone-CR
        // fault below.
        if (c == '\n' || (c == '\r' && pos + 1 < utf8.size() && utf8[pos + 1] == '\n')) {
            pos += c == '\r' ? 2 : 1;
            // In single-line text the break is reported but the line count still advances, so
            // later faults carry the line the author sees.
            if (!multiLine)
                fault(here, "a line break cannot be part of this text");
            else
                r.bytes += "\r\n";
            ++line;
            column = 1;
            continue;
        }
        if (c == '\r') {
            fault(here, "a carriage return without a line feed; write {#13} if it is meant");
            ++pos;
            ++column;
            continue;
        }
        if (c == '{') {
            // {{ is checked before an escape, so "{{^2}" is a literal brace followed by the plain
            // text "^2}".
            if (pos + 1 < utf8.size() && utf8[pos + 1] == '{') {
                r.bytes.push_back('{');
                pos += 2;
                column += 2;
                continue;
            }
            // The search stops at a line break, so an escape never spans lines; an unclosed brace
            // is reported and skipped on its own, and the text after it is read normally.
            const auto close = utf8.find_first_of("}\r\n", pos + 1);
            if (close == std::string_view::npos || utf8[close] != '}') {
                fault(here, "\"{\" starts an escape that has no closing \"}\"; write {{ for a brace");
                ++pos;
                ++column;
                continue;
            }
            const auto name = utf8.substr(pos + 1, close - pos - 1);
            std::string why;
            if (!escapeBytes(name, r.bytes, why))
                fault(here, why);
            // The column moves by the escape's length in bytes, closing brace included.
            column += static_cast<int>(close - pos + 1);
            pos = close + 1;
            continue;
        }
        char32_t cp = 0;
        if (!nextCodePoint(utf8, pos, cp)) {
            fault(here, "the text is not valid UTF-8 here");
            ++column;
            continue;
        }
        ++column;
        // Tab and printable ASCII pass through unchanged; other control characters below 32, and
        // DEL, fall to the final fault, because the byte look-up below requires cp >= 0x80.
        if (cp == '\t' || (cp >= 32 && cp != 127 && cp < 0x80)) {
            r.bytes.push_back(static_cast<char>(cp));
            continue;
        }
        // Aliases win over the code page, so "²" becomes the superscript byte rather than its own
        // code-page byte.
        if (const auto alias = unicodeAliases().find(cp); alias != unicodeAliases().end()) {
            r.bytes.push_back(static_cast<char>(alias->second));
            continue;
        }
        // C1 control characters are kept out of the reverse table, so they can only be entered as
        // {#code}.
        if (cp >= 0x80 && cp < 0xA0) {
            fault(here, "a control character; write it as {#code}");
            continue;
        }
        if (const auto b = unicodeToByte().find(cp); b != unicodeToByte().end() && cp >= 0x80) {
            r.bytes.push_back(static_cast<char>(b->second));
            continue;
        }
        char hex[16];
        // "U+%04X" fits in 16 bytes for any valid code point, for example U+1F600.
        std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(cp));
        fault(here, std::string("the character ") + hex + " has no code in the course's code page");
    }
    return r;
}

// A CR LF is a line break only in multi-line text; in single-line text the CR and the LF go
// through readableByte and become {#13}{#10}.
std::string SourceText::toReadable(std::string_view bytes, bool multiLine)
{
    std::string out;
    std::size_t lineStart = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (multiLine && b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            protectLineEnd(out, lineStart);
            out.push_back('\n');
            lineStart = out.size();
            i += 2;
            continue;
        }
        // A run of superscript bytes becomes one escape: kSuperscriptZero + 2 followed by
        // kSuperscriptZero + 3 gives {^23}.
        if (isSuperscript(b)) {
            out += "{^";
            while (i < bytes.size() && isSuperscript(static_cast<unsigned char>(bytes[i]))) {
                const auto s = static_cast<unsigned char>(bytes[i++]);
                out.push_back(s == kSuperscriptMinus ? '-' : static_cast<char>('0' + (s - kSuperscriptZero)));
            }
            out.push_back('}');
            continue;
        }
        out += readableByte(b);
        ++i;
    }
    // The last line has no CR LF after it, so its end is protected here.
    protectLineEnd(out, lineStart);
    return out;
}
