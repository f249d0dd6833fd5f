/*
 * Turns pointer events on the question page into engine actions. A press is offered in turn to the
 * fields, framed hot spots, draggable items and tiles, then the icons, and the first that takes it
 * ends the search. A held icon is remembered in pressed_ and drawn pressed or normal by moveOut().
 * mouseUp() restores the icon, clears the drag payload and passes left releases to click(), which
 * selects fields, clicks hot spots, pages or submits. Field editing, copying and drops go to the
 * AnswerEntry, either the one passed in or one the pointer owns.
 */
#include "questions/QuestionPointer.h"
#include "core/ContextMenuService.h"
#include "core/SessionState.h"
#include "platform/ClipboardPort.h"
#include "platform/Scheduler.h"
#include "platform/graphics/Surface.h"
#include "questions/FieldCopy.h"
#include "questions/QuestionEngine.h"
#include "questions/QuestionRunControl.h"
#include "tools/ToolClipboardText.h"
#include "tools/ToolDragPayload.h"

QuestionPointer::QuestionPointer(QuestionEngine& engine, AnswerEntry* entry)
    : engine_(engine)
    , ownEntry_(entry ? nullptr : std::make_unique<AnswerEntry>(engine))
    , entry_(entry ? entry : ownEntry_.get())
{
}

void QuestionPointer::openMenu(int helpTopic, bool editEntries)
{
    // Without a context-menu service no menu is shown.
    if (engine_.services().contextMenu)
        engine_.services().contextMenu->showContextMenu(std::to_string(helpTopic), {}, false, editEntries);
}

void QuestionPointer::mouseDown(int x, int y, bool leftButton)
{
    // A busy engine ignores the press entirely, leaving pressed_, the menu flag and the drag unit
    // as they were.
    if (engine_.engineBusy())
        return;
    // Each press starts with no forward-icon menu and no drag unit; carry() sets the unit again
    // when an item or tile is picked up.
    menuOnForward_ = false;
    dragUnitCode_.clear();
    if (downOnField(x, y, leftButton) || downOnHotSpot(x, y, leftButton))
        return;
    if (pickUp(x, y)) {
        // A right press on an item or tile still picks it up, and its menu also offers the
        // session's drag value for copying, with no paste target.
        if (!leftButton) {
            entry_->setCopyText(ToolClipboardText::make(session().dragFlags, session().dragValue));
            entry_->setPasteTarget({});
            openMenu(kItemHelp, true);
        }
        return;
    }
    downOnIcon(x, y, leftButton);
}

bool QuestionPointer::downOnField(int x, int y, bool leftButton)
{
    const QuestionPages::Page& page = engine_.pages().current();
    // Key-step fields count only if they were made on the shown page, on any page. Answer fields
    // count only on the last page, from the block's first field onward.
    for (int k = page.firstKeyStepField; k <= page.lastKeyStepField; ++k) {
        if (!engine_.layout().keyStepField(k).rect.contains(x, y))
            continue;
        entry_->prepareFromKeyStep(k);
        entry_->setPasteTarget({AnswerEntry::PasteTarget::KeyStep, k});
        if (!leftButton)
            openMenu(kKeyStepFieldHelp, true);
        return true;
    }
    if (!engine_.onLastPage())
        return false;
    const int n = engine_.layout().fieldAt(x, y, engine_.block().firstField, engine_.layout().fieldCount());
    if (n == 0)
        return false;
    entry_->prepareFromField(n, leftButton);
    if (!leftButton) {
        entry_->setPasteTarget({AnswerEntry::PasteTarget::Field, n});
        openMenu(AnswerEntry::fieldHelpTopic(engine_.layout().field(n).type), true);
    }
    return true;
}

bool QuestionPointer::downOnHotSpot(int x, int y, bool leftButton)
{
    if (!engine_.hotSpotFieldMode())
        return false;
    const auto& spots = engine_.hotSpots();
    for (size_t k = 0; k < spots.size(); ++k) {
        const QuestionEngine::HotSpot& h = spots[k];
        // Only framed spots of the shown page count; k is 0-based, but the number carried and
        // copied is k + 1.
        if (!h.framed || h.page != engine_.pages().currentPage() || !h.frame.contains(x, y))
            continue;
        if (leftButton) {
            pickUpHotSpot(static_cast<int>(k));
        } else {
            entry_->setCopyText(ToolClipboardText::make(ToolTextFlags::Picture, std::to_string(k + 1)));
            entry_->setPasteTarget({});
            openMenu(kItemHelp, true);
        }
        return true;
    }
    return false;
}

bool QuestionPointer::pickUp(int x, int y)
{
    const int page = engine_.pages().currentPage();
    // Items are tried before tiles, so an item lying over a tile wins.
    if (const int item = engine_.layout().itemAt(x, y, page); item != 0)
        pickUpItem(item);
    else if (const int tile = engine_.layout().tileAt(x, y, page); tile != 0)
        pickUpTile(tile);
    else
        return false;
    return true;
}

void QuestionPointer::pickUpItem(int item)
{
    carry(FieldCopy::pickUpItem(engine_.layout().item(item), session().decimalSeparator));
}

void QuestionPointer::pickUpTile(int tile) { carry(FieldCopy::pickUpTile(engine_.layout().tile(tile))); }

void QuestionPointer::pickUpHotSpot(int k)
{
    const std::string number = std::to_string(k + 1);
    entry_->setCopyText(ToolClipboardText::make(ToolTextFlags::Picture, number));
    ToolDragPayload::set(ToolTextFlags::Picture, number);
}

void QuestionPointer::carry(const FieldCopy::PickedUp& picked)
{
    ToolDragPayload::set(picked.payload.flags, picked.payload.value);
    dragUnitCode_ = picked.unitCode;
}

int QuestionPointer::actionHelpTopic()
{
    // The topic is chosen by precedence: the Menu look gives 234 even when the question is done,
    // then done gives 233, run mode 3 gives 231, and anything else 235.
    if (engine_.actionLook() == ActionLook::Menu)
        return 234;
    if (engine_.questionDone())
        return 233;
    if (session().runMode == 3)
        return 231;
    return 235;
}

void QuestionPointer::downOnIcon(int x, int y, bool leftButton)
{
    const QuestionIcons::Icon icon = QuestionIcons::iconAt(x, y);
    bool mayPress = false;
    switch (icon) {
    case QuestionIcons::Icon::Action:
        // The action icon reacts only when the question is done, or in run mode 2 while the
        // learning point shows; otherwise neither button does anything.
        if (!engine_.questionDone() && !(session().runMode == 2 && !engine_.runControl().learningPointShowing()))
            return;
        if (!leftButton) {
            openMenu(actionHelpTopic(), false);
            return;
        }
        mayPress = true;
        break;
    case QuestionIcons::Icon::Back:
        if (!leftButton) {
            openMenu(kBackHelp, false);
            return;
        }
        // Back can be held only off the first page, and forward only when submit is ready or a
        // later page exists; a right press never holds an icon.
        mayPress = engine_.pages().currentPage() > 1;
        break;
    case QuestionIcons::Icon::Forward:
        if (!leftButton) {
            // The docked window's forward icon also leads back to the topic menu.
            menuOnForward_ = engine_.docked();
            openMenu(kForwardHelp, menuOnForward_);
            return;
        }
        mayPress = engine_.submitReady() || !engine_.onLastPage();
        break;
    case QuestionIcons::Icon::None:
        break;
    }
    if (!mayPress)
        return;
    // pressed_ keeps the icon until mouseUp(), even after the pointer leaves it.
    pressed_ = icon;
    showPressed(true);
}

void QuestionPointer::moveOut(int x, int y)
{
    if (pressed_ == QuestionIcons::Icon::None)
        return;
    // The icon is redrawn only when the pointer crosses its edge, so a still pointer causes no
    // drawing.
    const bool inside = QuestionIcons::rectOf(pressed_).contains(x, y);
    if (inside != pressedShowing_)
        showPressed(inside);
}

void QuestionPointer::mouseUp(int x, int y, bool leftButton)
{
    // The icon is saved before pressed_ is reset, so click() can tell whether the press began on
    // the action icon.
    const QuestionIcons::Icon wasPressed = pressed_;
    if (pressed_ != QuestionIcons::Icon::None)
        showPressed(false);
    pressed_ = QuestionIcons::Icon::None;
    // The payload is cleared on every release, left or right.
    ToolDragPayload::clear();
    if (leftButton)
        click(x, y, wasPressed);
}

void QuestionPointer::doubleClick(int x, int y)
{
    if (engine_.engineBusy())
        return;
    // Double-clicking an item or tile copies the picked-up payload to the clipboard as tool text.
    if (pickUp(x, y)) {
        if (engine_.services().clipboard)
            engine_.services().clipboard->setText(ToolDragPayload::asToolText());
        return;
    }
    const QuestionPages::Page& page = engine_.pages().current();
    for (int k = page.firstKeyStepField; k <= page.lastKeyStepField; ++k)
        if (engine_.layout().keyStepField(k).rect.contains(x, y)) {
            entry_->prepareFromKeyStep(k);
            entry_->copyField();
            return;
        }
    // Unlike a press, a double-click reaches the answer fields made on the shown page, on any
    // page, and prepares the field as a right press would.
    if (const int n = engine_.layout().fieldAt(x, y, page.firstField, page.lastField); n != 0) {
        entry_->prepareFromField(n, false);
        entry_->copyField();
    }
}

void QuestionPointer::drop(int x, int y) { entry_->dropAt(x, y); }

void QuestionPointer::showPressed(bool pressed)
{
    // The shown state is stored before drawing, so moveOut() compares against what is on screen.
    pressedShowing_ = pressed;
    Surface& s = engine_.surface();
    switch (pressed_) {
    case QuestionIcons::Icon::Action:
        engine_.drawActionIcon(pressed);
        break;
    case QuestionIcons::Icon::Back:
    case QuestionIcons::Icon::Forward:
        if (pressed) {
            QuestionIcons& icons = engine_.icons();
            if (pressed_ == QuestionIcons::Icon::Back)
                icons.drawBack(s, QuestionIcons::PageLook::Pressed);
            else
                icons.drawForward(s, QuestionIcons::PageLook::Pressed);
        } else {
            // The unpressed page icons are drawn by the engine rather than from a fixed PageLook
            // here.
            engine_.drawPageIcons();
        }
        break;
    case QuestionIcons::Icon::None:
        break;
    }
}

void QuestionPointer::click(int x, int y, QuestionIcons::Icon wasPressed)
{
    if (engine_.engineBusy())
        return;
    const Scheduler* clock = engine_.services().scheduler;
    // With the 250 ms guard, a run ending at tick 10000 ignores clicks up to tick 10249.
    if (clock && clock->tick() - engine_.lastRunEnd() < kClickGuardMs)
        return;

    const AnswerBlock& block = engine_.block();
    // Fields come first and count only on the last page; a click on the field that is already
    // current with its marker showing does nothing.
    if (const int n = engine_.layout().fieldAt(x, y, block.firstField, engine_.layout().fieldCount());
        n != 0 && engine_.onLastPage()) {
        if (n != engine_.currentField() || !engine_.fieldMarkerShown())
            engine_.selectField(n);
        return;
    }
    if (const int k = engine_.hotSpotAt(x, y); k >= 0) {
        engine_.clickHotSpot(k);
        return;
    }
    switch (QuestionIcons::iconAt(x, y)) {
    case QuestionIcons::Icon::Forward:
        // Forward submits only on the last page with submit ready; otherwise it asks for the next
        // page.
        if (engine_.submitReady() && engine_.onLastPage())
            engine_.submit();
        else
            engine_.showNextPage();
        break;
    case QuestionIcons::Icon::Back:
        engine_.showPreviousPage();
        break;
    case QuestionIcons::Icon::Action:
        // The action runs only if the press also began on the action icon, so sliding onto it and
        // releasing does nothing.
        if (wasPressed == QuestionIcons::Icon::Action)
            engine_.actionIconClicked();
        break;
    case QuestionIcons::Icon::None:
        break;
    }
}
