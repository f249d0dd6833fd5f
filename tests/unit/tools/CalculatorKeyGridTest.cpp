/*
 * Checks CalculatorKeyGrid's mapping from a point to a key, the consistency of its key table, the
 * rectangles of its areas and the origins of its pressed pictures. It also checks
 * calculatorKeyCode's mapping from Qt key events to the engine's key characters. keyAt takes an
 * area index and a point in that area's own pixels, and points outside the area are clamped to the
 * nearest key. The expected values are the engine's own key characters, so the grid, the keyboard
 * mapping and CalculatorEngine must agree for these tests to pass.
 */
#include "tools/CalculatorEngine.h"
#include "tools/CalculatorKeyGrid.h"
#include "tools/CalculatorKeyboard.h"
#include <gtest/gtest.h>
#include <set>

namespace {

// area is an index into CalculatorKeyGrid::areas(), and character is the engine key code the hit
// key sends.
struct HitCase {
    int area;
    int x, y;     // in the area's own pixels
    int character;
};

class CalculatorKeyHitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(CalculatorKeyHitTest, FindsTheKeyUnderThePoint)
{
    const HitCase& c = GetParam();
    // The returned key pointer is dereferenced without a check, so every case relies on keyAt
    // always finding some key, with clamping at the edges.
    EXPECT_EQ(CalculatorKeyGrid::keyAt(c.area, c.x, c.y).key->character, c.character);
}

// In area 1 the cells are 17.67 pixels wide, so x=17 still falls in the first cell ('r') while
// x=18 falls in the second ('y'). In area 4, the point (19,17) is still '7' while (20,18) is
// already '5'.
INSTANTIATE_TEST_SUITE_P(
    Points, CalculatorKeyHitTest,
    ::testing::Values(HitCase{0, 0, 0, 'I'}, HitCase{0, 105, 11, ')'}, HitCase{0, 30, 5, '_'},
                      HitCase{1, 2, 6, 'r'}, HitCase{1, 17, 6, 'r'}, HitCase{1, 18, 6, 'y'},   // cells are 17.67 wide
                      HitCase{2, 60, 6, 's'}, HitCase{3, 20, 6, 'L'}, HitCase{3, 100, 6, 'm'},
                      HitCase{4, 1, 1, '7'}, HitCase{4, 57, 69, '%'}, HitCase{4, 20, 18, '5'},
                      HitCase{4, 19, 17, '7'}, HitCase{4, 10, 60, '0'},
                      HitCase{5, 5, 5, 'A'}, HitCase{5, 30, 5, CalculatorEngine::kKeyEscape},
                      HitCase{5, 30, 60, 'p'}, HitCase{5, 10, 55, CalculatorEngine::kKeyEnter},
                      // points beyond the area's edge are clamped to the nearest key
                      HitCase{4, -3, -3, '7'}, HitCase{4, 200, 200, '%'}, HitCase{5, 10, 500, CalculatorEngine::kKeyEnter}));

TEST(CalculatorKeyGrid, EveryKeyNamedAndEveryCharacterUnique)
{
    // These sets catch a duplicate character or name through insert's second result.
    std::set<int> characters;
    std::set<std::string_view> names;
    int blanks = 0;
    for (const CalculatorArea& area : CalculatorKeyGrid::areas()) {
        // Keys are stored as a full grid of columns times rows, blank cells included.
        ASSERT_EQ(area.keys.size(), static_cast<std::size_t>(area.columns * area.rows)) << area.controlName;
        for (const CalculatorKey& key : area.keys) {
            EXPECT_FALSE(key.name.empty());
            // The blank cells share one character, so they are counted and skipped rather than
            // tested for uniqueness. They must have no help topic and no pressed picture, and
            // exactly two are expected.
            if (key.character == CalculatorKeyGrid::kUnlabelledKey) {
                ++blanks;
                EXPECT_EQ(key.helpTopic, 0);
                EXPECT_TRUE(key.pressed.empty());
                continue;
            }
            EXPECT_TRUE(characters.insert(key.character).second) << key.name;
            EXPECT_TRUE(names.insert(key.name).second) << key.name;
            EXPECT_NE(key.helpTopic, 0) << key.name;
            EXPECT_FALSE(key.pressed.empty()) << key.name;
        }
    }
    EXPECT_EQ(blanks, 2);
    EXPECT_TRUE(names.count("All clear"));
    EXPECT_TRUE(names.count("Add"));
}

TEST(CalculatorKeyGrid, PointKeySendsTheLocaleSeparator)
{
    // The point (30,60) lies in the middle of area 4's bottom row.
    const CalculatorKey& point = *CalculatorKeyGrid::keyAt(4, 30, 60).key;   // row 4, middle
    ASSERT_EQ(point.name, "Decimal point");
    EXPECT_EQ(CalculatorKeyGrid::characterOf(point, '.'), '.');
    EXPECT_EQ(CalculatorKeyGrid::characterOf(point, ','), ',');
}

TEST(CalculatorKeyGrid, AreasLieWhereTheWindowDesignPutsThem)
{
    // The rectangles are in window coordinates; area 4, for example, starts at (4,122) and is 58
    // by 70 pixels.
    EXPECT_EQ(CalculatorKeyGrid::areas()[0].rect(), QRect(4, 44, 106, 12));
    EXPECT_EQ(CalculatorKeyGrid::areas()[3].rect(), QRect(4, 104, 106, 12));
    EXPECT_EQ(CalculatorKeyGrid::areas()[4].rect(), QRect(4, 122, 58, 70));
    EXPECT_EQ(CalculatorKeyGrid::areas()[5].rect(), QRect(70, 123, 40, 68));
}

// The same cells the face picture's keys are drawn in: a pressed picture must land on its key.
TEST(CalculatorKeyGrid, PressedPicturesLandOnTheirKeys)
{
    // The origins are window points. Keeping the first and third arguments at 1 and raising the
    // second from 1 to 4 moves x from 5 to 59, which is 18 pixels per step.
    EXPECT_EQ(CalculatorKeyGrid::pressedOrigin(1, 1, 1), QPoint(5, 65));
    EXPECT_EQ(CalculatorKeyGrid::pressedOrigin(1, 4, 1), QPoint(59, 65));
    EXPECT_EQ(CalculatorKeyGrid::pressedOrigin(4, 3, 4), QPoint(44, 176));
    EXPECT_EQ(CalculatorKeyGrid::pressedOrigin(5, 2, 1), QPoint(91, 123));
}

// text is the event text Qt would report with the key, which may be empty.
struct KeyboardCase {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    QString text;
    int code;
};

class CalculatorKeyboardTest : public ::testing::TestWithParam<KeyboardCase> {};

TEST_P(CalculatorKeyboardTest, SendsTheKeyHandlersCharacter)
{
    const KeyboardCase& c = GetParam();
    // Ctrl+V and Ctrl+Y give their codes with empty text, so the mapping works from the key and
    // its modifiers. Both Return and keypad Enter give kKeyEnter. Ctrl+B, a lone Shift and the
    // pound key give 0.
    EXPECT_EQ(calculatorKeyCode(c.qtKey, c.modifiers, c.text), c.code);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CalculatorKeyboardTest,
    ::testing::Values(KeyboardCase{Qt::Key_7, Qt::NoModifier, "7", '7'},
                      KeyboardCase{Qt::Key_L, Qt::NoModifier, "l", 'l'},
                      KeyboardCase{Qt::Key_L, Qt::ShiftModifier, "L", 'L'},
                      KeyboardCase{Qt::Key_Return, Qt::NoModifier, "\r", CalculatorEngine::kKeyEnter},
                      KeyboardCase{Qt::Key_Enter, Qt::KeypadModifier, "\r", CalculatorEngine::kKeyEnter},
                      KeyboardCase{Qt::Key_Escape, Qt::NoModifier, "\x1b", CalculatorEngine::kKeyEscape},
                      KeyboardCase{Qt::Key_C, Qt::ControlModifier, "\x03", CalculatorEngine::kKeyCtrlC},
                      KeyboardCase{Qt::Key_V, Qt::ControlModifier, "", CalculatorEngine::kKeyCtrlV},
                      KeyboardCase{Qt::Key_Y, Qt::ControlModifier, "", CalculatorEngine::kKeyCtrlY},
                      KeyboardCase{Qt::Key_B, Qt::ControlModifier, "\x02", 0},
                      KeyboardCase{Qt::Key_Shift, Qt::ShiftModifier, "", 0},
                      KeyboardCase{Qt::Key_Comma, Qt::NoModifier, ",", ','},
                      KeyboardCase{Qt::Key_sterling, Qt::NoModifier, QString(QChar(0xA3)), 0}));

} // namespace
