/*
 * Turns each stored code-page-1252 byte into the text drawn for it. A fixed set of special bytes
 * becomes mathematical characters first, whatever the mode. In formula mode the letter codes then
 * become capitals that are flagged for the italic face. Every other byte goes through the ordinary
 * code-page conversion. toUnicode joins the glyphs of a whole string in one mode.
 */
#include "platform/graphics/DisplayText.h"
#include "platform/Cp1252.h"
#include <array>
#include <string>

namespace {
constexpr std::array<char16_t, 10> kSuperscriptDigits = {0x2070, 0x00B9, 0x00B2, 0x00B3, 0x2074,
                                                         0x2075, 0x2076, 0x2077, 0x2078, 0x2079};
constexpr unsigned char kSuperscriptZero = 134;
constexpr unsigned char kSuperscriptMinus = 187;
constexpr unsigned char kExponentGap = 190;
constexpr unsigned char kFractionSeparator = 192;
constexpr unsigned char kRadical = 178;
constexpr unsigned char kFirstLetter = 147;    // A
constexpr unsigned char kNotALetter = 164;     // the gap between Q and R
constexpr unsigned char kLastLetter = 173;     // Z

QString single(char16_t u) { return QString(QChar(u)); }
} // namespace

char DisplayText::algebraLetter(unsigned char byte)
{
    if (byte < kFirstLetter || byte > kLastLetter || byte == kNotALetter)
        return 0;
    // Bytes below the gap count from 'A', and bytes above it count from 'R'. For example, 150
    // gives 'A' + 3 = 'D', 165 gives 'R' + 0 = 'R', and 173 gives 'R' + 8 = 'Z'.
    return static_cast<char>(byte < kNotALetter ? 'A' + (byte - kFirstLetter) : 'R' + (byte - kNotALetter - 1));
}

DisplayGlyph DisplayText::glyph(unsigned char byte, GlyphMode mode)
{
    // Every special byte lies outside 147-173, so these checks never hide a letter code.
    if (byte >= kSuperscriptZero && byte < kSuperscriptZero + 10)
        return {single(kSuperscriptDigits[byte - kSuperscriptZero]), false};
    switch (byte) {
    case kSuperscriptMinus: return {single(0x207B), false};
    case kExponentGap: return {single(0x2009), false};
    case kFractionSeparator: return {single(0x2044), false};
    case kRadical: return {single(0x221A), false};
    case 126: return {single(0x2264), false};
    case 128: return {single(0x2265), false};
    case 129: return {single(0x221D), false};
    case 131: return {single(0x2248), false};
    default: break;
    }
    if (mode == GlyphMode::Formula) {
        if (const char letter = algebraLetter(byte))
            return {QString(QChar(letter)), true};
    }
    // Letter codes in Text mode end up here too and keep their code-page meaning.
    return {cp1252ToUnicode(std::string(1, static_cast<char>(byte))), false};
}

QString DisplayText::toUnicode(std::string_view bytes, GlyphMode mode)
{
    QString out;
    // One unit per byte is only a starting size; the string still grows if a glyph is longer.
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (char c : bytes)
        out += glyph(static_cast<unsigned char>(c), mode).text;
    return out;
}
