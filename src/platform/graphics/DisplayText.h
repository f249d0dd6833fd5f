#pragma once
#include <QString>
#include <string_view>

// How bytes 147-173 are drawn. In formulas they are the algebra letters A-Z (the equation
// editor's token codes); in ordinary text they keep their code-page meaning, because the same
// bytes are also the pound sign, curly quotes and dashes that scripts and answers use.
enum class GlyphMode { Text, Formula };

// What one stored byte looks like on screen.
struct DisplayGlyph {
    QString text;
    bool algebraLetter = false;   // drawn in the italic face of the current font
};

// The one place where code-page-1252 bytes become Unicode for drawing. Stored text never changes;
// only its looks do:
//   134-143 superscript digits 0-9, 187 superscript minus, 190 the calculator's exponent gap (a
//   thin space), 192 the fraction separator, 126/128/129/131 the relations <=, >=, proportional
//   to and approximately, 178 the radical, and in formulas 147-163 / 165-173 the letters A-Q / R-Z.
class DisplayText {
public:
    static DisplayGlyph glyph(unsigned char byte, GlyphMode mode = GlyphMode::Text);
    // The whole text as it reads on screen (algebra letters as plain capitals), for plain-text
    // destinations such as accessible names.
    static QString toUnicode(std::string_view bytes, GlyphMode mode = GlyphMode::Text);
    // The letter A-Z that a formula byte stands for, or 0 when the byte is not a letter code.
    static char algebraLetter(unsigned char byte);
};
