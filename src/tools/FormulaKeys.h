#pragma once
#include <optional>
#include <string>

class FormulaGrid;

// The keys the equation editor accepts and the cell texts they type.
namespace FormulaKeys {
constexpr int kSineKey = 1;
constexpr int kCosineKey = 2;
constexpr int kRootKey = 3;
constexpr int kBackspace = 8;
constexpr int kDelete = 46;

// The token a key types, or none when the key is refused. Digits, "-" and "+" pass as they are;
// the decimal separator types "."; "*" and "/" type "×" and "÷"; a letter types its algebra letter
// when the grid offers it. While the power slot is selected only digits, signs and "," pass.
std::optional<std::string> translate(int key, const FormulaGrid& grid, bool powerMode, char decimalSeparator);
}
