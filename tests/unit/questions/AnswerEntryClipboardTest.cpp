/*
 * Tests how AnswerEntry fills answer fields from the clipboard, from drag payloads and from
 * pointer drags, and when a block may be submitted. Each test first calls EntryFixture::open. It
 * fixes the decimal separator to a point, runs the question script on the fixture's engine, and
 * builds a new AnswerEntry bound to that engine. The shared drag payload lives in the session as a
 * dragFlags and dragValue pair. After every paste or drop they make, the tests expect that pair to
 * be empty again, whether the value was taken or refused. QuestionPointer tests press, release and
 * drop on items, tiles, hot spots and fields, and pass the result to the same entry.
 */
#include "QuestionFixture.h"
#include <QImage>
#include <QString>
#include <cstdlib>
#include "questions/AnswerEntry.h"
#include "questions/QuestionPointer.h"
#include "core/ContextMenuService.h"
#include "tools/ToolClipboardText.h"

namespace {
// The middle of an answer field, where the pupil clicks or drops.
int midX(const QuestionLayout::Rect& r) { return (r.left + r.right) / 2; }
int midY(const QuestionLayout::Rect& r) { return (r.top + r.bottom) / 2; }
} // namespace

// Adds an AnswerEntry to the shared question fixture. entry stays null until open runs, so every
// test calls open before it uses entry or field.
struct EntryFixture : QuestionFixture {
    std::unique_ptr<AnswerEntry> entry;

    void open(std::initializer_list<std::string> lines)
    {
        // The separator is set before the script runs, so typed, pasted and copied decimals such
        // as "12.5" below use a point.
        session().decimalSeparator = '.';
        runScript(script(lines));
        // The entry is built after the script so that it binds to an engine whose fields are
        // already laid out. Calling open again replaces it.
        entry = std::make_unique<AnswerEntry>(*engine);
    }
    // Returns a reference into the live layout, so a test can also write a field's text directly,
    // as the menu and drag tests do.
    QuestionLayout::AnswerField& field(int n) { return engine->layout().field(n); }
};

TEST_F(EntryFixture, PasteTakesOnlyTaggedText)
{
    open({"@inputwidth 60", "#[n]", "@answer 1, 12"});
    // Untagged clipboard text is ignored even when it reads like a valid answer.
    env.clipboard.setText("12cm");
    entry->typeKey(AnswerEntry::kPaste);
    EXPECT_EQ(field(1).text, "");

    // Tagged text carries a flag set and a value. Here the value has a unit code, which the field
    // keeps apart in unitMarker while the shown text joins number and unit.
    env.clipboard.setText("QuorvantaData,5,12,>cm");
    entry->typeKey(AnswerEntry::kPaste);
    // A filled number field's text ends in a space, as it does for every typed or dropped value in
    // these tests.
    EXPECT_EQ(field(1).text, "12cm ");
    EXPECT_EQ(field(1).unitMarker, ">cm");
    EXPECT_EQ(session().dragFlags, 0) << "a paste leaves no payload behind";
    EXPECT_EQ(session().dragValue, "");
}

TEST_F(EntryFixture, PastedOrDroppedValueTheKeysCouldNotTypeIsRefused)
{
    open({"@inputwidth 60", "#[n]", "@answer 1, 12"});
    // Each payload holds a value the number keys could not produce: a number followed by an extra
    // byte, plain letters, and digits followed by a letter even though a unit comes with it.
    for (const char* clipboard : {"QuorvantaData,1,5\xD7", "QuorvantaData,1,abc", "QuorvantaData,5,1x,>cm"}) {
        env.clipboard.setText(clipboard);
        entry->typeKey(AnswerEntry::kPaste);
        EXPECT_EQ(field(1).text, "") << clipboard;
        EXPECT_EQ(session().dragFlags, 0) << "a refused paste leaves no payload behind";
        // After a refusal the field still takes keys. '-' adds a sign and 'X' is ignored, giving
        // "- ". The '-' at the end of the loop switches the sign off again, so each pass starts
        // from an empty field.
        ASSERT_NO_THROW(entry->typeKey('-')) << clipboard;
        ASSERT_NO_THROW(entry->typeKey('X')) << clipboard;
        EXPECT_EQ(field(1).text, "- ") << clipboard;
        entry->typeKey('-');
    }

    // Flags and value are set by hand here, standing in for a payload picked up elsewhere.
    session().dragFlags = ToolTextFlags::Number;
    session().dragValue = "abc";
    entry->dropAt(midX(field(1).rect), midY(field(1).rect));
    EXPECT_EQ(field(1).text, "") << "a drop is held to the same rule";
    EXPECT_EQ(session().dragFlags, 0);

    // The literal is split so that the hex escape stops before "10"; "\xD710" would be read as one
    // escape. The field accepts this value, and its text then changes under '-' as the expected
    // string shows.
    env.clipboard.setText("QuorvantaData,1,3\xD7" "10\x86\x8B");
    entry->typeKey(AnswerEntry::kPaste);
    entry->typeKey('-');
    EXPECT_EQ(field(1).text, "3\xD7" "10\xBB\x86\x8B ") << "a well-formed standard form is taken, and its sign switches";
}

TEST_F(EntryFixture, CopyCutAndClearKeysWorkOnTheCurrentField)
{
    // Two number fields, with field 1 current when the block opens.
    open({"@inputwidth 60", "#[n] #[n]", "@answer 1, 1, 2"});
    for (char k : std::string("12.5"))
        entry->typeKey(k);
    // Copy writes the tagged form of the current field's value without the trailing space, and
    // leaves the field's text unchanged.
    entry->typeKey(AnswerEntry::kCopy);
    EXPECT_EQ(env.clipboard.text(), "QuorvantaData,1,12.5");
    EXPECT_EQ(field(1).text, "12.5 ");

    entry->nextField();
    // Pasting what was copied reproduces the same field text in the second field.
    entry->typeKey(AnswerEntry::kPaste);
    EXPECT_EQ(field(2).text, "12.5 ");

    entry->previousField();
    // Cut clears only the current field, which is field 1 again after previousField.
    entry->typeKey(AnswerEntry::kCut);
    EXPECT_EQ(field(1).text, "");
    EXPECT_EQ(field(2).text, "12.5 ") << "cut empties the field it copied, not another";

    entry->nextField();
    entry->typeKey(AnswerEntry::kClear);
    EXPECT_EQ(field(2).text, "");
}

TEST_F(EntryFixture, DropsFillTheFieldUnderThePointAndAlwaysClearThePayload)
{
    open({"@inputwidth 60", "#[n] #[a]", "@answer 1, 1, x"});
    const auto number = field(1).rect;
    const auto letter = field(2).rect;

    // A number payload dropped on the middle of a number field fills it.
    session().dragFlags = ToolTextFlags::Number;
    session().dragValue = "12";
    entry->dropAt(midX(number), midY(number));
    EXPECT_EQ(field(1).text, "12 ");
    EXPECT_EQ(session().dragFlags, 0);

    // A unit whose code starts with '<' lands in front of the existing digits. In the paste test
    // the '>cm' code lands after them.
    session().dragFlags = ToolTextFlags::Unit;
    session().dragValue = "<\xA3";
    entry->dropAt(midX(number), midY(number));
    EXPECT_EQ(field(1).text, "\xA3" "12 ");

    session().dragFlags = ToolTextFlags::Number;
    session().dragValue = "5";
    // The letter field refuses the number, yet the payload is cleared just the same.
    entry->dropAt(midX(letter), midY(letter));
    EXPECT_EQ(field(2).text, "") << "a letter field refuses numbers";
    EXPECT_EQ(session().dragFlags, 0) << "also a refused value ends the drag";
    EXPECT_EQ(session().dragValue, "");

    session().dragFlags = ToolTextFlags::Letter;
    session().dragValue = "x";
    // This point lies outside both fields. The drop takes nothing but still clears the payload, so
    // the later drop on the letter field has nothing to deliver.
    entry->dropAt(200, 300);
    EXPECT_EQ(field(2).text, "");
    EXPECT_EQ(session().dragFlags, 0);
    entry->dropAt(midX(letter), midY(letter));
    EXPECT_EQ(field(2).text, "") << "the payload was gone";
}

TEST_F(EntryFixture, ItemsAndTilesPickedUpAndDroppedIntoFields)
{
    // The first script line lays out two items and one tile at 10,10, as the count asserts check.
    // The block below it has a number field and a letter field.
    open({"@at 10,10", "#pcm# #p3.5# #ay#", "@inputwidth 60", "#[n] #[a]", "@answer 1, 3.5, y"});
    QuestionPointer pointer(*engine, entry.get());
    env.scheduler.advance(300);
    ASSERT_EQ(engine->layout().itemCount(), 2);
    ASSERT_EQ(engine->layout().tileCount(), 1);
    // The offset of 2 puts the press just inside the item's or tile's top-left corner.
    const auto at = [&](const auto& thing) { return std::pair{thing.x + 2, thing.y + 2}; };

    // Item 2 gives a number payload and item 1 gives a unit code, as the flag and dragUnitCode
    // checks show.
    auto [ix, iy] = at(engine->layout().item(2));
    pointer.mouseDown(ix, iy, true);
    EXPECT_EQ(session().dragFlags, ToolTextFlags::Number);
    pointer.drop(midX(field(1).rect), midY(field(1).rect));
    auto [ux, uy] = at(engine->layout().item(1));
    pointer.mouseDown(ux, uy, true);
    EXPECT_EQ(pointer.dragUnitCode(), ">cm");
    pointer.drop(midX(field(1).rect), midY(field(1).rect));
    // A number dropped first and a unit dropped after it into the same field combine into one
    // value.
    EXPECT_EQ(field(1).text, "3.5cm ");

    auto [tx, ty] = at(engine->layout().tile(1));
    pointer.mouseDown(tx, ty, true);
    // Releasing the button without a drop ends the drag, so the tile has to be picked up again
    // before it is dropped.
    pointer.mouseUp(tx, ty, true);
    EXPECT_EQ(session().dragFlags, 0) << "releasing the button drops the payload";
    pointer.mouseDown(tx, ty, true);
    pointer.drop(midX(field(2).rect), midY(field(2).rect));
    EXPECT_EQ(field(2).text, "y ");
    EXPECT_EQ(engine->currentField(), 2) << "the field given a value becomes current";
}

TEST_F(EntryFixture, NeutralButtonAndEnterSubmitOnlyAFullBlock)
{
    // With two fields in the block, nothing submits until both are filled.
    open({"@inputwidth 20", "#[n] #[n]", "@answer 1, 1, 2", "@feedback 1", "done"});
    entry->typeKey('1');
    // One field filled: the neutral button and Enter are both expected to leave the question open.
    EXPECT_FALSE(entry->neutralButtonSubmits());
    entry->pressNeutralButton();
    entry->typeKey(AnswerEntry::kEnter);
    EXPECT_FALSE(engine->questionDone());
    entry->nextField();
    entry->typeKey('2');
    // Once both fields hold values the neutral button is enabled, and one press of it submits.
    EXPECT_TRUE(entry->neutralButtonSubmits());
    entry->pressNeutralButton();
    EXPECT_TRUE(engine->questionDone());
}

TEST_F(EntryFixture, EnterAndSpaceNeverSubmitABlockWithoutFields)
{
    // Two blocks without answer fields: one shows a hot-spot picture and one shows only text.
    for (const auto& block : {std::initializer_list<std::string>{"@hspicture red.bmp, blue.bmp", "@answer 1, 1",
                                                                  "@feedback 1", "done"},
                              std::initializer_list<std::string>{"Which is bigger?", "@answer 1, 1", "@feedback 1",
                                                                  "done"}}) {
        open(block);
        // The page leaves Enter and Space to the neutral button, or handles Enter itself.
        if (!entry->typeKey(AnswerEntry::kEnter))
            entry->pressNeutralButton();
        // A second press of the neutral button checks that repeated presses still do not submit.
        entry->pressNeutralButton();
        EXPECT_FALSE(entry->neutralButtonSubmits());
        EXPECT_FALSE(engine->questionDone()) << *block.begin();
        EXPECT_TRUE(engine->waitingForAnswer()) << *block.begin();
    }
}

TEST_F(EntryFixture, BackspaceAndDeleteActOnTheCurrentField)
{
    open({"@inputwidth 60", "#[n]", "@answer 1, 12"});
    env.clipboard.setText("QuorvantaData,5,12,>cm");
    entry->typeKey(AnswerEntry::kPaste);
    // deleteKey removes the pasted unit and its marker and leaves the number. backspace then drops
    // the last digit, so "12 " becomes "1 ".
    entry->deleteKey();
    EXPECT_EQ(field(1).text, "12 ");
    EXPECT_EQ(field(1).unitMarker, "");
    entry->backspace();
    EXPECT_EQ(field(1).text, "1 ");
}

TEST_F(EntryFixture, KeyStepBlockTakesFreeTextOnlyInItsField)
{
    // A key-step block with a single K field, judged by the @keypointanswer line.
    open({"@at 10,100", "#[K]", "@keypointanswer 2, 14"});
    ASSERT_EQ(entry->blockKeyStepField(), 1);
    const auto rect = engine->layout().keyStepField(1).rect;
    EXPECT_FALSE(entry->neutralButtonSubmits());

    // Typed keys and number drops leave the key-step field empty. Only tagged free text is taken.
    entry->typeKey('5');
    EXPECT_EQ(engine->layout().keyStepField(1).text, "") << "keys are ignored in a key-step block";
    session().dragFlags = ToolTextFlags::Number;
    session().dragValue = "5";
    entry->dropAt(midX(rect), midY(rect));
    EXPECT_EQ(engine->layout().keyStepField(1).text, "");

    // The comma inside the value is kept, so the text after the flag set is not split again at
    // commas.
    env.clipboard.setText("QuorvantaData,2,Add the tens, then the units");
    entry->typeKey(AnswerEntry::kPaste);
    EXPECT_EQ(engine->layout().keyStepField(1).text, "Add the tens, then the units");
    // Once the key-step field holds text, the neutral button submits, which it did not do while
    // the field was empty.
    EXPECT_TRUE(entry->neutralButtonSubmits());
    entry->typeKey(AnswerEntry::kCopy);
    EXPECT_EQ(env.clipboard.text(), "QuorvantaData,2,Add the tens, then the units");
}

// One right-click case: the field's code letter, the clipboard text, whether the field starts
// filled, and whether Paste should be enabled.
struct MenuCase {
    const char* name;
    const char* field;     // field code letter
    const char* clipboard;
    bool filled;
    bool paste;
};

class EditMenuTest : public EntryFixture, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(EditMenuTest, RightClickedFieldEnablesWhatItTakes)
{
    const MenuCase& c = GetParam();
    open({"@inputwidth 60", std::string("#[") + c.field + "]", "@answer 1, 1"});
    // The pre-filled text is valid for the field's type and has the trailing space that typed text
    // has.
    if (c.filled)
        field(1).text = field(1).type == QuestionLayout::Letter ? "b " : "7 ";
    env.clipboard.setText(c.clipboard);
    QuestionPointer pointer(*engine, entry.get());
    // A press with the right button (false) makes the field the paste target without starting a
    // drag.
    pointer.mouseDown(midX(field(1).rect), midY(field(1).rect), false);
    EXPECT_EQ(entry->pasteTarget(), (AnswerEntry::PasteTarget{AnswerEntry::PasteTarget::Field, 1}));
    // Copy, cut and clear follow whether the field has text. Paste follows whether the clipboard's
    // tagged flags suit the field type, and is off for untagged text.
    const AnswerEntry::EditMenu menu = entry->editMenu(env.clipboard.text());
    EXPECT_EQ(menu.paste, c.paste);
    EXPECT_EQ(menu.copy, c.filled);
    EXPECT_EQ(menu.cut, c.filled);
    EXPECT_EQ(menu.clear, c.filled);
}

// The final lambda names each generated test after its case's name field.
INSTANTIATE_TEST_SUITE_P(
    Fields, EditMenuTest,
    ::testing::Values(MenuCase{"numberTakesUnits", "n", "QuorvantaData,4,>mm", true, true},
                      MenuCase{"numberTakesNumbers", "n", "QuorvantaData,1,3", false, true},
                      MenuCase{"numberRefusesFreeText", "n", "QuorvantaData,2,Add", true, false},
                      MenuCase{"plainTextNeverPastes", "n", "12", false, false},
                      MenuCase{"letterTakesTiles", "a", "QuorvantaData,8,x", true, true},
                      MenuCase{"letterRefusesNumbers", "a", "QuorvantaData,1,3", false, false},
                      MenuCase{"pictureTakesHotSpots", "p", "QuorvantaData,16,1", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
// Stands in for the shared context-menu service. For each call it records the help topic and the
// forControl flag, in call order, and ignores the other arguments.
struct RecordingMenu : ContextMenuService {
    std::vector<std::string> topics;
    std::vector<bool> ownEntries;
    void showContextMenu(const std::string& helpTopic, const std::string&, bool, bool forControl) override
    {
        topics.push_back(helpTopic);
        ownEntries.push_back(forControl);
    }
};
} // namespace

TEST_F(EntryFixture, AFieldsValueDragsToAnotherFieldAndDoubleClickCopiesIt)
{
    // The item's literal is split so that the hex escape ends before the digit 4.
    open({"@at 10,10", "#p\xA3" "4#", "@inputwidth 60", "#[n] #[n]", "@answer 1, 1, 2"});
    QuestionPointer pointer(*engine, entry.get());
    field(1).text = "12cm ";
    field(1).unitMarker = ">cm";
    // A left press on a filled field starts a drag carrying its value and unit code, in the same
    // tagged form that copy writes.
    pointer.mouseDown(midX(field(1).rect), midY(field(1).rect), true);
    EXPECT_EQ(ToolClipboardText::make(session().dragFlags, session().dragValue), "QuorvantaData,5,12,>cm");
    pointer.drop(midX(field(2).rect), midY(field(2).rect));
    EXPECT_EQ(field(2).text, "12cm ");

    // A double click copies a field or an item to the clipboard. The item's copy carries the value
    // 4 and its '<' unit code.
    pointer.doubleClick(midX(field(1).rect), midY(field(1).rect));
    EXPECT_EQ(env.clipboard.text(), "QuorvantaData,5,12,>cm");
    const auto& item = engine->layout().item(1);
    pointer.doubleClick(item.x + 2, item.y + 2);
    EXPECT_EQ(env.clipboard.text(), "QuorvantaData,5,4,<\xA3");
}

TEST_F(EntryFixture, RightButtonOpensTheSharedMenuWithTheTargetsHelp)
{
    RecordingMenu menu;
    // The engine is rebuilt after the services point at the recorder, so that it uses the
    // recorder. open then runs the script on this new engine.
    env.services.contextMenu = &menu;
    engine = std::make_unique<QuestionEngine>(env.services, ports());
    open({"@at 10,10", "#pcm#", "@inputwidth 60", "#[a]", "@answer 1, x"});
    QuestionPointer pointer(*engine, entry.get());
    pointer.mouseDown(midX(field(1).rect), midY(field(1).rect), false);
    const auto& item = engine->layout().item(1);
    pointer.mouseDown(item.x + 2, item.y + 2, false);
    // After the right press on the item, the entry's copy text is that item's tagged unit.
    EXPECT_EQ(entry->copyText(), "QuorvantaData,4,>cm");
    pointer.mouseDown(245, 276, false);   // forward icon
    EXPECT_TRUE(pointer.menuOnForward());
    pointer.mouseDown(245, 258, false);   // back icon
    // Four right presses give four menu calls in press order: field, item, forward icon, back
    // icon. Only the back icon's call has forControl false.
    EXPECT_EQ(menu.topics, (std::vector<std::string>{"259", "252", "229", "228"}));
    EXPECT_EQ(menu.ownEntries, (std::vector<bool>{true, true, true, false}));
}

TEST_F(EntryFixture, FramedHotSpotCarriesItsNumberIntoAPictureField)
{
    open({"@atgraphic 10,10", "@hspicture red.bmp", "@at 10,150", "#[p]", "@answer 1, 1"});
    ASSERT_TRUE(engine->hotSpotFieldMode());
    QuestionPointer pointer(*engine, entry.get());
    const auto& frame = engine->hotSpots().at(0).frame;
    // A left press just inside the framed hot spot picks up its number as a hot-spot payload.
    pointer.mouseDown(frame.left + 1, frame.top + 1, true);
    EXPECT_EQ(ToolClipboardText::make(session().dragFlags, session().dragValue), "QuorvantaData,16,1");
    EXPECT_EQ(pointer.dragUnitCode(), "") << "the picture-card icon shows";
    pointer.drop(midX(field(1).rect), midY(field(1).rect));
    // A picture field's text has no trailing space, unlike number and letter fields.
    EXPECT_EQ(field(1).text, "1");
    EXPECT_EQ(session().dragFlags, 0);
    EXPECT_EQ(engine->surface().pixel(field(1).rect.left + 3, field(1).rect.top + 3), 0xFF0000u)
        << "the field shows the hot spot's picture";
    // The snapshot is written only when QV_SNAPSHOT_DIR is set, so an ordinary run writes no
    // files.
    if (const char* folder = std::getenv("QV_SNAPSHOT_DIR"))
        engine->surface().image().save(QString::fromLocal8Bit(folder) + "/question-picture-field.png");
}
