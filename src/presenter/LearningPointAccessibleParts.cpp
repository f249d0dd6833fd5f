/*
 * Builds what a screen reader sees of a learning-point page from the engine's state at
 * construction, in a fixed order. That order is the page text, the panel buttons, each tutor
 * speaker that has an area, the help, link and key-step words, and then the hot spots of the
 * current key point. Each part is added together with a Target giving its kind and index. This
 * keeps parts_ and targets_ parallel, so find can map a target back to the position of its part.
 */
#include "presenter/LearningPointAccessibleParts.h"
#include "core/ProgramText.h"
#include "platform/graphics/DisplayText.h"
#include "presenter/LearningPointEngine.h"
#include "presenter/LearningPointReading.h"
#include "presenter/MarkupReading.h"
#include "presenter/TutorStage.h"

namespace {
QString text(int n) { return DisplayText::toUnicode(getText(n)); }

// The box starts at the word's top-left, and its height is the font size plus 4 pixels.
QRect wordRect(const WordSpot& spot) { return {spot.x, spot.y, spot.width, spot.fontSize + 4}; }

// The words of the page's text that lie inside an area, for naming a hot spot by what it shows.
QString textInside(const MarkupRenderer& renderer, const QRect& area)
{
    QString found;
    const auto inForce = renderer.records().tagsInForce(renderer.currentKeyPoint());
    for (const PrintRecord& record : renderer.records().all()) {
        // A record counts only when the tags in force show it on the current key point and the
        // point one pixel inside its top-left lies within the area.
        if (!PrintRecordList::visible(record, inForce) || !area.contains(record.x + 1, record.y + 1))
            continue;
        // Markup codes are stripped and the text trimmed, and the non-empty pieces are joined with
        // one blank between records.
        QString one = DisplayText::toUnicode(MarkupReading::plain(record.text, renderer.codes())).trimmed();
        if (!one.isEmpty())
            found += (found.isEmpty() ? QString() : QStringLiteral(" ")) + one;
    }
    return found;
}
} // namespace

LearningPointAccessibleParts::LearningPointAccessibleParts(LearningPointEngine& engine)
{
    MarkupRenderer& renderer = engine.renderer();
    const QString page = LearningPointReading::pageText(renderer);
    // The whole text is the name, so that whatever reads the page out on focus reads all of it.
    AccessiblePart pageText{QAccessible::Paragraph, page, {}, page,
                            QRect(0, 0, LearningPointEngine::kWidth, LearningPointEngine::kTutorBoxTop)};
    pageText.state.readOnly = true;
    pageText.state.focusable = true;
    pageText.state.multiLine = true;
    add(pageText, {Kind::PageText, 0});

    // The array is indexed by button number, so its order follows the PanelButtons::Button values
    // the loop casts to.
    constexpr int kNames[PanelButtons::kCount] = {kForwardName, kBackwardName, kKeyStepsName, kDoQuestionName};
    PanelButtons& panel = engine.panel();
    for (int b = 0; b < PanelButtons::kCount; ++b) {
        const auto button = static_cast<PanelButtons::Button>(b);
        AccessiblePart part{QAccessible::Button, text(kNames[b]), {}, {}, panel.area(button)};
        part.state.disabled = !panel.enabled(button);
        part.actions = {QAccessibleActionInterface::pressAction()};
        add(part, {Kind::PanelButton, b});
    }

    for (int speaker = 1; speaker <= 2; ++speaker) {
        const QRect area = engine.tutor().speakerArea(speaker);
        // A speaker with no area gets no part, but the Target keeps the speaker number, so
        // find(Kind::Tutor, 2) still works when speaker 1 is absent.
        if (area.isEmpty())
            continue;
        QString name = text(kTutorName);
        if (speaker == 2)
            name += QStringLiteral(" 2");
        AccessiblePart tutor{QAccessible::Animation, name, {}, {}, area};
        tutor.description = text(32);   // "Repeat speech"
        tutor.actions = {QAccessibleActionInterface::pressAction()};
        add(tutor, {Kind::Tutor, speaker});
    }


    const auto addWords = [this](WordSpotTable& table, Kind kind, QAccessible::Role role) {
        // Positions run from 1 up to the lower of the counter and the capacity. Freed slots are
        // skipped but keep their numbers, so a word's Target index stays its table position.
        for (int position = 1; position <= table.counter() && position <= table.capacity(); ++position) {
            const WordSpot& spot = table.at(position);
            if (spot.free())
                continue;
            AccessiblePart word{role, DisplayText::toUnicode(spot.caption), {}, {}, wordRect(spot)};
            word.state.linked = true;
            word.actions = {QAccessibleActionInterface::pressAction()};
            add(word, {kind, position});
        }
    };
    addWords(renderer.helpWords(), Kind::HelpWord, QAccessible::Link);
    addWords(renderer.linkWords(), Kind::LinkWord, QAccessible::Link);
    addWords(renderer.keyWords(), Kind::KeyWord, QAccessible::Link);

    HotSpotTable& spots = engine.hotSpots();
    for (int i = 0; i < spots.count(); ++i) {
        const HotSpot& spot = spots.at(i);
        // Hot spots of other key points are left out, as HotSpotTable::find answers only for the
        // key point shown.
        if (spot.keyPoint != engine.currentKeyPoint())
            continue;
        const QRect area = QRect(spot.area.topLeft(), spot.area.bottomRight());
        QString name = textInside(renderer, area);
        // A hot spot over no visible text, such as a picture, is named with the program's picture
        // text.
        AccessiblePart button{QAccessible::Button, name.isEmpty() ? text(kPictureName) : name, {}, {}, area};
        button.actions = {QAccessibleActionInterface::pressAction()};
        add(button, {Kind::HotSpot, i});
    }

}

void LearningPointAccessibleParts::add(AccessiblePart part, Target target)
{
    parts_.push_back(std::move(part));
    targets_.push_back(target);
}

int LearningPointAccessibleParts::find(Kind kind, int index) const
{
    for (size_t i = 0; i < targets_.size(); ++i) {
        // The parts are searched in order and the first with that kind and index wins; -1 when
        // none was added.
        if (targets_[i].kind == kind && targets_[i].index == index)
            return static_cast<int>(i);
    }
    return -1;
}
