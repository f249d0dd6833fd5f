/*
 * Maps one key code to the cell text it types, or to nothing when the key is refused. Digits and
 * signs always pass; other characters are refused in power mode; letters pass only when the grid
 * allows them.
 */
#include "tools/FormulaKeys.h"
#include "tools/FormulaGrid.h"
#include "tools/FormulaTokens.h"

std::optional<std::string> FormulaKeys::translate(int key, const FormulaGrid& grid, bool powerMode, char decimalSeparator)
{
    // The separator becomes '.' before anything else. With ',' as separator, the ',' case below
    // never sees that key, so in power mode it is refused.
    if (key == static_cast<unsigned char>(decimalSeparator))
        key = '.';
    if ((key >= '0' && key <= '9') || key == '-' || key == '+')
        return std::string(1, static_cast<char>(key));
    if (key == ',')
        return std::string(",");
    if (powerMode)
        return std::nullopt;
    switch (key) {
    case '(': case ')': case '[': case ']': case '.':
        return std::string(1, static_cast<char>(key));
    case '*': return std::string(1, FormulaTokens::kTimes);
    case '/': return std::string(1, FormulaTokens::kDivide);
    // The case label is the unsigned value of kPlusMinus, so it matches a key code above 127.
    case static_cast<unsigned char>(FormulaTokens::kPlusMinus): return std::string(1, FormulaTokens::kPlusMinus);
    case kSineKey: return FormulaTokens::kSine;
    case kCosineKey: return FormulaTokens::kCosine;
    case kRootKey: return std::string(1, FormulaTokens::kRootSign);
    default: break;
    }
    // Letters are folded to upper case before the allowed check; letterCode gives the stored cell
    // text.
    char capital = static_cast<char>(key);
    if (capital >= 'a' && capital <= 'z')
        capital = static_cast<char>(capital - 'a' + 'A');
    if (capital >= 'A' && capital <= 'Z' && grid.isAllowed(capital))
        return std::string(1, FormulaTokens::letterCode(capital));
    return std::nullopt;
}
