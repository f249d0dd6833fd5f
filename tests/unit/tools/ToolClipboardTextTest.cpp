/*
 * Tests the tagged tool text: a tag, a comma, the flags in decimal, a comma, then the value. make
 * writes it and parse reads it back; decodeToolText turns it into what a person would read, and
 * toolTextHasFlag checks its flags. clipboardDisplayText applies the same decoding to whatever the
 * clipboard holds. ToolDragPayload keeps the flags and value in the shared session, so every drag
 * test resets the session before and after it runs.
 */
#include "core/SessionState.h"
#include "platform/ClipboardPort.h"
#include "tools/ToolClipboardText.h"
#include "tools/ToolDragPayload.h"
#include <gtest/gtest.h>

namespace {

struct DecodeCase {
    std::string text;
    std::string decoded;
};

class DecodeToolText : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeToolText, GivesTheReadableForm)
{
    EXPECT_EQ(decodeToolText(GetParam().text), GetParam().decoded);
}

// kLong is longer than the 99-character cut that decoding applies, so the cases below can show the
// cut.
const std::string kPound = "\xA3";
const std::string kSquared = "\x88";
const std::string kLong(150, 'x');

// Traced cases: a value with a ">" unit puts the unit after the number, and a "<" unit puts kPound
// before it; flags 8, 16 and 32 decode to nothing; a missing second comma, non-numeric or negative
// flags, a different-case tag, or text before the tag all make the whole text plain and return it
// unchanged; in a comma locale the split comes at the comma before the unit marker, not at the
// first comma.
INSTANTIATE_TEST_SUITE_P(
    Texts, DecodeToolText,
    ::testing::Values(
        DecodeCase{"QuorvantaData,5,12.5,>cm", "12.5cm"},
        DecodeCase{"QuorvantaData,5,3.20,<" + kPound, kPound + "3.20"},
        DecodeCase{"QuorvantaData,4,>mm", "mm"},
        DecodeCase{"QuorvantaData,4,>cm" + kSquared, "cm" + kSquared},
        DecodeCase{"QuorvantaData,2,Add the tens first", "Add the tens first"},
        DecodeCase{"QuorvantaData,2,First, then, last", "First, then, last"},
        DecodeCase{"QuorvantaData,1,12.5", "12.5"},
        DecodeCase{"QuorvantaData,8,x", ""},
        DecodeCase{"QuorvantaData,16,3", ""},
        DecodeCase{"QuorvantaData,32,raw", ""},
        DecodeCase{"QuorvantaData,4,", ""},          // a group node of the units palette
        DecodeCase{"hello", "hello"},
        DecodeCase{"", ""},
        DecodeCase{"Copied QuorvantaData,1,5", "Copied QuorvantaData,1,5"},
        DecodeCase{"quorvantadata,1,5", "quorvantadata,1,5"},   // the tag is case-sensitive
        DecodeCase{"QuorvantaData,1", "QuorvantaData,1"},       // no second comma: plain text
        DecodeCase{"QuorvantaData,x,5", "QuorvantaData,x,5"},   // flags not a number: plain text
        DecodeCase{"QuorvantaData,-1,5", "QuorvantaData,-1,5"},
        DecodeCase{"QuorvantaData,1," + kLong, std::string(99, 'x')},
        DecodeCase{"QuorvantaData,2," + kLong, std::string(99, 'x')},
        // In a comma locale the number's own comma is not the one before the unit code.
        DecodeCase{"QuorvantaData,5,12,5,>cm", "12,5cm"},
        DecodeCase{"QuorvantaData,5,3,20,<" + kPound, kPound + "3,20"},
        DecodeCase{"QuorvantaData,1,12,5", "12,5"}));

struct FlagCase {
    std::string text;
    int mask;
    bool has;
};

class ToolTextHasFlag : public ::testing::TestWithParam<FlagCase> {};

TEST_P(ToolTextHasFlag, LooksAtTheFlagsOfTaggedTextOnly)
{
    EXPECT_EQ(toolTextHasFlag(GetParam().text, GetParam().mask), GetParam().has) << GetParam().text;
}

// The mask matches when it shares any bit with the flags: 48 & 16 = 16 gives true, 32 & 8 = 0
// gives false, and 4 & 5 = 4 gives true. Untagged text or empty flags are always false.
INSTANTIATE_TEST_SUITE_P(
    Texts, ToolTextHasFlag,
    ::testing::Values(FlagCase{"QuorvantaData,1,12.5", 1, true}, FlagCase{"QuorvantaData,5,12.5,>cm", 1, true},
                      FlagCase{"QuorvantaData,4,>mm", 1, false}, FlagCase{"QuorvantaData,4,>mm", 5, true},
                      FlagCase{"QuorvantaData,2,step", 2, true}, FlagCase{"QuorvantaData,32,f", 8, false},
                      FlagCase{"QuorvantaData,48,f", 16, true}, FlagCase{"12.5", 1, false},
                      FlagCase{"xQuorvantaData,1,5", 1, false}, FlagCase{"QuorvantaData,,5", 1, false}));

TEST(ToolClipboardTextWriting, IsTagFlagsAndValue)
{
    // The value is appended as it is, with its own commas and unit marker, and an empty value
    // still ends with the comma.
    EXPECT_EQ(ToolClipboardText::make(1, "12.5"), "QuorvantaData,1,12.5");
    EXPECT_EQ(ToolClipboardText::make(5, "3.20,<\xA3"), "QuorvantaData,5,3.20,<\xA3");
    EXPECT_EQ(ToolClipboardText::make(4, ""), "QuorvantaData,4,");
}

TEST(ToolClipboardTextParsing, KeepsTheWholeValueWithItsCommas)
{
    // Only the first two commas split the text, so "a, b, c" stays whole as the value.
    const auto tool = ToolClipboardText::parse("QuorvantaData,2,a, b, c");
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->flags, 2);
    EXPECT_EQ(tool->value, "a, b, c");
    // A flags number this large is rejected as a whole rather than kept in part.
    EXPECT_FALSE(ToolClipboardText::parse("QuorvantaData,99999999999,5"));
}

TEST(ClipboardDisplayText, DecodesWhatTheClipboardHolds)
{
    // MemoryClipboard only holds the text in memory, so these checks never touch the system
    // clipboard.
    MemoryClipboard clipboard;
    clipboard.setText("QuorvantaData,4,>mm");
    EXPECT_EQ(clipboardDisplayText(clipboard), "mm");
    clipboard.setText("from another program");
    EXPECT_EQ(clipboardDisplayText(clipboard), "from another program");
}

class DragPayloadTest : public ::testing::Test {
protected:
    // The drag payload lives in the shared session, so it is reset on both sides to keep one
    // test's payload out of the next.
    void SetUp() override { resetSession(); }
    void TearDown() override { resetSession(); }
};

TEST_F(DragPayloadTest, DragDisplayTextDecodesThePayload)
{
    ToolDragPayload::set(5, "3.20,<\xA3");
    EXPECT_EQ(dragDisplayText(), "\xA3" "3.20");
    ToolDragPayload::set(4, ">km/h");
    EXPECT_EQ(dragDisplayText(), "km/h");
    ToolDragPayload::clear();
    // clear sets the session's flags to zero and empties the value; it does not just stop showing
    // them.
    EXPECT_EQ(session().dragFlags, 0);
    EXPECT_EQ(session().dragValue, "");
    EXPECT_EQ(dragDisplayText(), "");
}

TEST_F(DragPayloadTest, PasteTakesFlagsAndAtMost999Characters)
{
    ASSERT_TRUE(ToolDragPayload::takeFromToolText("QuorvantaData,5,12.5,>cm"));
    EXPECT_EQ(session().dragFlags, 5);
    EXPECT_EQ(session().dragValue, "12.5,>cm");

    // The value is capped at 999 characters: 1200 characters arrive and 999 are kept.
    ASSERT_TRUE(ToolDragPayload::takeFromToolText("QuorvantaData,2," + std::string(1200, 'k')));
    EXPECT_EQ(session().dragValue.size(), 999u);
}

TEST_F(DragPayloadTest, PasteOfPlainTextChangesNothing)
{
    ToolDragPayload::set(1, "7.");
    // Plain numbers, empty text, a bare tag and flags of 70000 are all refused, and the earlier
    // payload "7." with flags 1 must stay after each attempt.
    for (const char* text : {"12.5", "", "QuorvantaData", "QuorvantaData,70000,5"}) {
        EXPECT_FALSE(ToolDragPayload::takeFromToolText(text)) << text;
        EXPECT_EQ(session().dragFlags, 1);
        EXPECT_EQ(session().dragValue, "7.");
    }
}

} // namespace
