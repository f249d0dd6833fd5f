/*
 * Holds the calculator face as constant tables and answers geometry questions about them. Each
 * area lists its keys row by row in a span over one key table, so a key's index is (row - 1) ×
 * columns + column - 1. keyAt, pressedOrigin and cellRect all start from an area's rectangle in
 * twips, divide it by 15 into pixels and split it into equal cells.
 */
#include "tools/CalculatorKeyGrid.h"
#include "tools/CalculatorEngine.h"
#include <algorithm>
#include <array>
#include <cmath>

namespace {

using K = CalculatorKey;
// The decimal point key holds this placeholder; characterOf swaps in the locale's separator.
constexpr int kSep = CalculatorKeyGrid::kSeparatorKey;
constexpr std::string_view kBlue = "mathint\\bluedown.bmp";

constexpr std::array<K, 6> kRow0{{
    {'I', 406, kBlue, "Inverse"},
    {'_', 0, "", "Blank key"},
    {'_', 0, "", "Blank key"},
    {'E', 407, kBlue, "Exponent"},
    {'(', 408, kBlue, "Open bracket"},
    {')', 409, kBlue, "Close bracket"},
}};
constexpr std::array<K, 6> kRow1{{
    {'r', 400, kBlue, "Cube root"},
    {'y', 401, kBlue, "x to the power y"},
    {'z', 402, kBlue, "x to the power 1 over y"},
    {'x', 403, kBlue, "Factorial"},
    {'h', 404, kBlue, "e to the power x"},
    {'f', 405, kBlue, "Fraction"},
}};
constexpr std::array<K, 6> kRow2{{
    {'g', 84, kBlue, "Reciprocal"},
    {'d', 87, kBlue, "Square"},
    {'q', 86, kBlue, "Square root"},
    {'s', 85, kBlue, "Sine"},
    {'c', 72, kBlue, "Cosine"},
    {'t', 88, kBlue, "Tangent"},
}};
constexpr std::array<K, 6> kRow3{{
    {'u', 79, kBlue, "Change sign"},
    {'L', 78, kBlue, "Exchange with memory"},
    {'v', 75, kBlue, "Memory clear"},
    {'b', 74, kBlue, "Memory add"},
    {'n', 77, kBlue, "Memory recall"},
    {'m', 76, kBlue, "Memory in"},
}};
constexpr std::array<K, 12> kPad{{
    {'7', 80, "mathint\\7down.bmp", "Seven"},
    {'8', 80, "mathint\\8down.bmp", "Eight"},
    {'9', 80, "mathint\\9down.bmp", "Nine"},
    {'4', 80, "mathint\\4down.bmp", "Four"},
    {'5', 80, "mathint\\5down.bmp", "Five"},
    {'6', 80, "mathint\\6down.bmp", "Six"},
    {'1', 80, "mathint\\1down.bmp", "One"},
    {'2', 80, "mathint\\2down.bmp", "Two"},
    {'3', 80, "mathint\\3down.bmp", "Three"},
    {'0', 80, "mathint\\0down.bmp", "Zero"},
    {kSep, 83, "mathint\\pointdwn.bmp", "Decimal point"},
    {'%', 81, "mathint\\perdown.bmp", "Per cent"},
}};
// C sends 'A', AC the Escape code and equals the Enter code, the same codes the keyboard sends, so
// handleKey serves both.
constexpr std::array<K, 8> kOperators{{
    {'A', 71, "mathint\\cdown.bmp", "Clear"},
    {CalculatorEngine::kKeyEscape, 70, "mathint\\ACdown.bmp", "All clear"},
    {'*', 93, "mathint\\multdown.bmp", "Multiply"},
    {'/', 90, "mathint\\divdown.bmp", "Divide"},
    {'+', 89, "mathint\\adddown.bmp", "Add"},
    {'-', 92, "mathint\\subdown.bmp", "Subtract"},
    {CalculatorEngine::kKeyEnter, 91, "mathint\\equaldwn.bmp", "Equals"},
    {'p', 82, "mathint\\pidown.bmp", "Pi"},
}};

// Each entry gives a control name; left, top, width and height in twips; then columns and rows.
// Each table's size equals columns × rows: 6 × 1, 3 × 4 and 2 × 4.
const std::array<CalculatorArea, 6> kAreas{{
    {"functionRow0", 60, 660, 1590, 180, 6, 1, kRow0},
    {"FunctionRow1", 60, 960, 1590, 180, 6, 1, kRow1},
    {"functionRow2", 60, 1260, 1590, 180, 6, 1, kRow2},
    {"functionRow3", 60, 1560, 1590, 180, 6, 1, kRow3},
    {"keyPad", 60, 1830, 870, 1050, 3, 4, kPad},
    {"operators", 1050, 1845, 600, 1020, 2, 4, kOperators},
}};

// The first four areas in kAreas are the blue function rows.
bool isFunctionRow(int area) { return area < 4; }

} // namespace

QRect CalculatorArea::rect() const
{
    return QRect(leftTwips / 15, topTwips / 15, widthTwips / 15, heightTwips / 15);
}

std::span<const CalculatorArea> CalculatorKeyGrid::areas() { return kAreas; }

CalculatorKeyHit CalculatorKeyGrid::keyAt(int area, int x, int y)
{
    const CalculatorArea& a = kAreas.at(static_cast<std::size_t>(area));
    // Key pad cells are 870/15/3 ≈ 19.33 by 1050/15/4 = 17.5 pixels, so (40, 20) gives column 3,
    // row 2 and index 5: the 6 key. Clamping keeps a point on the far edge in the last cell.
    const int column = std::clamp(static_cast<int>(std::floor(x / a.cellWidth())) + 1, 1, a.columns);
    const int row = std::clamp(static_cast<int>(std::floor(y / a.cellHeight())) + 1, 1, a.rows);
    const auto index = static_cast<std::size_t>((row - 1) * a.columns + column - 1);
    return {area, column, row, &a.keys[index]};
}

int CalculatorKeyGrid::characterOf(const CalculatorKey& key, char decimalSeparator)
{
    // The separator's byte goes through unsigned char so that a byte above 127 stays positive.
    return key.character == kSeparatorKey ? static_cast<unsigned char>(decimalSeparator) : key.character;
}

QPoint CalculatorKeyGrid::pressedOrigin(int area, int column, int row)
{
    const CalculatorArea& a = kAreas.at(static_cast<std::size_t>(area));
    const QRect r = a.rect();
    // For the key pad, column 2 and row 1 give x = 4 + 19.84, rounded to 24, and y = 122.
    int x = static_cast<int>(std::lround(r.left() + (a.cellWidth() + 0.51) * (column - 1)));
    int y = static_cast<int>(std::lround(r.top() + (a.cellHeight() + 0.51) * (row - 1)));
    if (isFunctionRow(area)) {
        y += 1;
        if (column <= 3)
            x += 1;
    }
    return {x, y};
}

QRect CalculatorKeyGrid::cellRect(int area, int column, int row)
{
    const CalculatorArea& a = kAreas.at(static_cast<std::size_t>(area));
    // Each edge is rounded on its own, so neighbouring cells meet without gaps: key pad column 2
    // spans 19 to 39.
    const int left = static_cast<int>(std::lround(a.cellWidth() * (column - 1)));
    const int top = static_cast<int>(std::lround(a.cellHeight() * (row - 1)));
    const int right = static_cast<int>(std::lround(a.cellWidth() * column));
    const int bottom = static_cast<int>(std::lround(a.cellHeight() * row));
    return QRect(left, top, right - left, bottom - top);
}
