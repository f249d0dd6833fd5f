#pragma once
#include <QPoint>
#include <QRect>
#include <optional>
#include <span>
#include <string_view>

// The calculator face's key grid as data: six hit areas (four rows of blue function keys, the key
// pad, the operators), each a rectangle in twips on the face, cut into equal cells. Each key names
// the character it sends to the key handler, its "What's this?" topic, its pressed picture in the
// media folder "mathint\" and the name screen readers announce.
struct CalculatorKey {
    int character;              // kSeparatorKey stands for the locale's decimal separator
    int helpTopic;              // 0: none
    std::string_view pressed;   // pressed-key picture below MediaRoot; empty: none drawn
    std::string_view name;      // accessible name
};

struct CalculatorArea {
    std::string_view controlName;
    int leftTwips, topTwips, widthTwips, heightTwips;
    int columns, rows;
    std::span<const CalculatorKey> keys;   // row by row

    QRect rect() const;                    // on the face, in pixels
    double cellWidth() const { return widthTwips / 15.0 / columns; }
    double cellHeight() const { return heightTwips / 15.0 / rows; }
};

struct CalculatorKeyHit {
    int area;
    int column;                            // 1-based
    int row;                               // 1-based
    const CalculatorKey* key;
};

class CalculatorKeyGrid {
public:
    static constexpr int kSeparatorKey = -1;
    static constexpr int kUnlabelledKey = '_';

    static std::span<const CalculatorArea> areas();
    // The key under (x, y) given in the area's own pixels: the cell that holds the point, with the
    // column and row clamped to the grid.
    static CalculatorKeyHit keyAt(int area, int x, int y);
    // The character a key sends, with the decimal separator filled in.
    static int characterOf(const CalculatorKey& key, char decimalSeparator);
    // Where a key's pressed picture is drawn on the face: the cell origin advanced by the width of
    // the cells plus 0.51 pixel per column and row; blue keys one pixel lower, and the first three
    // of a row one pixel further right.
    static QPoint pressedOrigin(int area, int column, int row);
    // The key's cell in the area's own pixels (where the accessible key lies).
    static QRect cellRect(int area, int column, int row);
};
