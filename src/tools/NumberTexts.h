#pragma once
#include "core/SessionState.h"
#include <string>
#include <string_view>

// Number texts travel between the calculator, answer fields, dragged values and the expected
// answers of question scripts as code-page-1252 bytes with a few codes of their own. The codes are
// part of stored and exchanged text, so they never change; only the fonts decide how they look.
namespace NumberCodes {
constexpr unsigned char kSuperscriptZero = 134;   // superscript digit d is 134 + d
constexpr unsigned char kSuperscriptNine = 143;
constexpr unsigned char kSuperscriptMinus = 187;
constexpr unsigned char kExponentGap = 190;       // calculator display: mantissa, gap, gap or "-", exponent
constexpr unsigned char kFractionSeparator = 192; // 3À4 is three quarters, 2À3À4 two and three quarters
constexpr unsigned char kTimes = 215;             // "×10" followed by superscripts writes standard form

constexpr char byte(unsigned char code) { return static_cast<char>(code); }
bool isSuperscriptDigit(char c);
}

// Whether an "E" in the text belongs to the number (numbers read back from E notation) or ends it
// (an answer such as "5E" where E is a unit or a letter).
enum class ExponentLetter { Ends, Belongs };

// The longest leading run of number characters: plain and superscript digits, the decimal
// separator, ".", "-", "+", the exponent gap, the superscript minus, and "×" anywhere but first.
// "." is always accepted beside the locale's separator, so values typed with either read alike.
std::string leadingNumberText(std::string_view text, ExponentLetter exponent = ExponentLetter::Ends,
                              char decimalSeparator = session().decimalSeparator);

// Superscript digits and the superscript minus become plain digits and "-"; all else stays.
std::string superscriptToPlain(std::string_view text);

// Plain digits and "-" become superscript digits and the superscript minus; all else stays.
std::string plainToSuperscript(std::string_view text);

// A number in the calculator display's standard form (exponent gap codes) or in an answer field's
// "×10" + superscript form, rewritten in E notation (1.5E+12, 1.5E-03) for the numeric parser.
// Text in neither form comes back unchanged; when both appear, the gap form wins.
std::string standardFormToE(std::string_view text);
