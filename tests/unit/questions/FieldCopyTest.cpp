/*
 * Checks FieldCopy, which turns an answer field, a drag item or a word tile into a tagged text
 * line for tools to carry. Each parameterised case gives either a field's type, unit marker and
 * text, or an item's text and kind. It compares the line produced and, for items, also the unit
 * code whose drag icon shows.
 */
#include "questions/FieldCopy.h"
#include <gtest/gtest.h>
#include <string>

namespace {
struct CopyCase {
    const char* name;
    int type;
    const char* marker;
    const char* text;
    const char* copied;   // the tagged line; empty when nothing is copied
};

class FieldCopyTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(FieldCopyTest, FieldGivesItsToolText)
{
    const CopyCase& c = GetParam();
    QuestionLayout::AnswerField field;
    field.type = c.type;
    field.unitMarker = c.marker;
    field.text = c.text;
    // No result means nothing is copied; the test compares that as an empty string, which is how
    // the empty case is written.
    const auto tool = FieldCopy::fieldValue(field, '.');
    EXPECT_EQ(tool ? tool->text() : std::string(), c.copied);
}

// Number and formula fields lose their trailing blank when copied, and letter fields keep it. A
// unit's marker, with its < or > and any minus sign, follows the number, so a negative pound
// amount copies as 12 with the minus in the marker. A picture field's text is copied as it stands.
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldCopyTest,
    ::testing::Values(
        CopyCase{"empty", QuestionLayout::Number, "", "", ""},
        CopyCase{"number", QuestionLayout::Number, "", "12.5 ", "QuorvantaData,1,12.5"},
        CopyCase{"standardForm", QuestionLayout::Number, "", "3\xD7" "10\x86\x8B ", "QuorvantaData,1,3\xD7" "10\x86\x8B"},
        CopyCase{"numberWithUnit", QuestionLayout::Number, ">cm", "12cm ", "QuorvantaData,5,12,>cm"},
        CopyCase{"pounds", QuestionLayout::Number, "<\xA3", "\xA3" "3.20 ", "QuorvantaData,5,3.20,<\xA3"},
        CopyCase{"negativePounds", QuestionLayout::Number, "<-\xA3", "-\xA3" "12 ", "QuorvantaData,5,12,<-\xA3"},
        CopyCase{"unitAlone", QuestionLayout::Number, ">cm", "cm ", "QuorvantaData,4,>cm"},
        CopyCase{"letter", QuestionLayout::Letter, "", "b ", "QuorvantaData,8,b "},
        CopyCase{"picture", QuestionLayout::Picture, "", "2", "QuorvantaData,16,2"},
        CopyCase{"formula", QuestionLayout::Formula, "", "a+b ", "QuorvantaData,32,a+b"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ItemCase {
    const char* name;
    const char* text;
    int kind;
    const char* carried;   // the payload as a tagged line
    const char* unitCode;  // whose drag icon shows
};

class PickUpTest : public ::testing::TestWithParam<ItemCase> {};

TEST_P(PickUpTest, ItemCarriesItsValue)
{
    const ItemCase& c = GetParam();
    QuestionLayout::DragItem item;
    item.text = c.text;
    item.kind = c.kind;
    // Items are always picked up with '.' as the decimal separator here.
    const FieldCopy::PickedUp picked = FieldCopy::pickUpItem(item, '.');
    EXPECT_EQ(picked.payload.text(), c.carried);
    EXPECT_EQ(picked.unitCode, c.unitCode);
}

constexpr int V = QuestionLayout::ValueItem;

// A long unit name such as centimetres comes out as the marker >cm. Plain numbers and formulas
// carry no unit code, while unit items carry a code equal to their marker.
INSTANTIATE_TEST_SUITE_P(
    Items, PickUpTest,
    ::testing::Values(ItemCase{"number", "2.5", V, "QuorvantaData,1,2.5", ""},
                      ItemCase{"negativeNumber", "-4", V, "QuorvantaData,1,-4", ""},
                      ItemCase{"numberWithUnitAfter", "12cm", V, "QuorvantaData,5,12,>cm", ">cm"},
                      ItemCase{"numberWithLongUnitName", "12centimetres", V, "QuorvantaData,5,12,>cm", ">cm"},
                      ItemCase{"pounds", "\xA3" "12", V, "QuorvantaData,5,12,<\xA3", "<\xA3"},
                      ItemCase{"negativePounds", "-\xA3" "12", V, "QuorvantaData,5,12,<-\xA3", "<-\xA3"},
                      ItemCase{"unitSymbol", "cm", V, "QuorvantaData,4,>cm", ">cm"},
                      ItemCase{"unitLongName", "centimetres", V, "QuorvantaData,4,>cm", ">cm"},
                      ItemCase{"poundSign", "\xA3", V, "QuorvantaData,4,<\xA3", "<\xA3"},
                      ItemCase{"formula", "a+b", QuestionLayout::FormulaItem, "QuorvantaData,32,a+b", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PickUpTile, TileCarriesItsWordForLetterFields)
{
    QuestionLayout::WordTile tile;
    tile.text = "x";
    // A tile's word travels as a letter payload, with no blank added.
    EXPECT_EQ(FieldCopy::pickUpTile(tile).payload.text(), "QuorvantaData,8,x");
}
} // namespace
