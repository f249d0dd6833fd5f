#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

// The equation editor's vocabulary: the texts a grid cell can hold, the numbers they travel under
// in a formula's raw data, and the seven relation signs. Tokens are code-page-1252 bytes; the
// algebra letters are the bytes 147-163 (A-Q) and 165-173 (R-Z) that the display font draws as
// italic letters.
namespace FormulaTokens {

constexpr char kRootSign = '\x03';          // the square-root token
constexpr char kTimes = '\xD7';
constexpr char kDivide = '\xF7';
constexpr char kPlusMinus = '\xB1';
inline const std::string kSine = "sin";
inline const std::string kCosine = "cos";

// Token number of a cell text, or 0 when the text is not a token.
int numberOf(std::string_view token);
// Cell text of a token number; empty for numbers that stand for no token (0, 15-19, 47, 57 up).
std::string textOf(int number);

bool isRoot(std::string_view token);
bool isDigit(std::string_view token);
// The letter A-Z of a token, or 0 when the token is not an algebra letter.
char letterOf(std::string_view token);
// The algebra-letter byte of a capital A-Z.
char letterCode(char capital);
// Tokens that a square root reaches over: digits, letters, round brackets (and empty cells).
bool extendsRoot(std::string_view token);
// "+", "-", "×", "÷": printed on the page with a space each side.
bool isOperator(std::string_view token);

// Dividers between fraction groups: "+" 1, "-" 2, "÷" 3, "×" 4.
int dividerNumber(std::string_view op);
std::string dividerText(int number);

// One of the seven relation signs of the Equals menu.
struct Relation {
    int kind;            // 1..7, the Equals menu order
    int menuText;        // program text of its menu entry
    unsigned char code;  // character stored in the raw data and printed on the page
};
const std::array<Relation, 7>& relations();
std::optional<Relation> relationByKind(int kind);
std::optional<Relation> relationByCode(unsigned char code);

} // namespace FormulaTokens
