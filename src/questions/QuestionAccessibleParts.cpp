/*
 * Builds, for the current question page, a flat list of accessible parts, each paired with a
 * Target naming what it stands for (page text, answer field, key-step field, drag item, word tile,
 * hot spot or icon) and its number. The constructor adds them in a fixed order: page text, fields,
 * pickables, then the three icons, and find maps a Target back to its place in that list. Answer
 * fields are named by the words around them in the page's markup, matched to the fields by order.
 * Right and wrong marking is read back from the colours MarkingChecker gives fields.
 */
#include "questions/QuestionAccessibleParts.h"
#include "core/ProgramText.h"
#include "platform/graphics/DisplayText.h"
#include "presenter/MarkupCodeSet.h"
#include "presenter/MarkupReading.h"
#include "questions/MarkingChecker.h"
#include "questions/QuestionEngine.h"
#include "questions/QuestionIcons.h"

namespace {
// Both turn course bytes into Unicode with surrounding spaces trimmed; text reads a numbered
// program string.
QString text(int n) { return DisplayText::toUnicode(getText(n)).trimmed(); }
QString shown(const std::string& bytes) { return DisplayText::toUnicode(bytes).trimmed(); }

QRect rectOf(const QuestionLayout::Rect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)); }

// A "[" code starting with K or k is a key-step field, which must not take an answer field's
// words.
bool isKeyStepCode(const ReadingPiece& piece)
{
    return piece.ownerCode == '[' && !piece.bytes.empty() && (piece.bytes.front() == 'K' || piece.bytes.front() == 'k');
}

// The words either side of each answer field of a page, in the order the fields were made.
struct FieldWords {
    QString before;
    QString after;
};

std::vector<FieldWords> fieldWords(const QuestionPages::Page& page)
{
    std::vector<FieldWords> words;
    for (const QuestionPages::TextLine& line : page.lines) {
        const std::vector<ReadingPiece> pieces = MarkupReading::read(line.text, MarkupCodeSet::question());
        QString lastText;
        for (size_t i = 0; i < pieces.size(); ++i) {
            const ReadingPiece& piece = pieces[i];
            // Plain text pieces (owner code 0) become the words before the next field; only the
            // last one before a field counts.
            if (piece.ownerCode == 0) {
                lastText = shown(piece.bytes);
                continue;
            }
            // Other codes are skipped without clearing lastText, so words before a formatting code
            // still name the next field.
            if (piece.ownerCode != '[' || isKeyStepCode(piece))
                continue;
            FieldWords w;
            w.before = lastText;
            // Only a text piece straight after the field gives its following words.
            if (i + 1 < pieces.size() && pieces[i + 1].ownerCode == 0)
                w.after = shown(pieces[i + 1].bytes);
            words.push_back(w);
            // Cleared so two fields in a row do not share the same words before them.
            lastText.clear();
        }
    }
    return words;
}

// The page's text: every line as it reads, items and tiles with their words, fields left out
// (they are parts of their own).
QString pageText(const QuestionPages::Page& page)
{
    QString out;
    for (const QuestionPages::TextLine& line : page.lines) {
        QString one;
        for (const ReadingPiece& piece : MarkupReading::read(line.text, MarkupCodeSet::question())) {
            // Every "[" code, field or not, becomes a space; simplified then collapses runs of
            // spaces and lines left empty are dropped.
            if (piece.ownerCode == '[')
                one += QStringLiteral(" ");
            else
                one += DisplayText::toUnicode(piece.bytes);
        }
        one = one.simplified();
        if (one.isEmpty())
            continue;
        if (!out.isEmpty())
            out += QLatin1Char('\n');
        out += one;
    }
    return out;
}
} // namespace

// The order of these calls is the order of parts_ and so of the indices find returns.
QuestionAccessibleParts::QuestionAccessibleParts(QuestionEngine& engine)
{
    addPageText(engine);
    addFields(engine);
    addPickables(engine);
    addIcons(engine);
}

void QuestionAccessibleParts::add(AccessiblePart part, Target target)
{
    // parts_ and targets_ grow together, so index i of one always belongs to index i of the other.
    parts_.push_back(std::move(part));
    targets_.push_back(target);
}

int QuestionAccessibleParts::find(Target target) const
{
    // A linear search; -1 when the target is not in this page's list.
    for (size_t i = 0; i < targets_.size(); ++i) {
        if (targets_[i] == target)
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<QuestionAccessibleParts::Target> QuestionAccessibleParts::pickables() const
{
    // The parts that can be pressed, in list order, without disabled ones; page text and fields
    // are never included.
    std::vector<Target> round;
    for (size_t i = 0; i < targets_.size(); ++i) {
        const Kind kind = targets_[i].kind;
        if ((kind == Kind::Item || kind == Kind::Tile || kind == Kind::HotSpot || kind == Kind::Icon) &&
            !parts_[i].state.disabled)
            round.push_back(targets_[i]);
    }
    return round;
}

void QuestionAccessibleParts::addPageText(QuestionEngine& engine)
{
    const QString page = pageText(engine.pages().current());
    // The page text covers the whole question window.
    AccessiblePart part{QAccessible::Paragraph, page, {}, page, QRect(0, 0, QuestionEngine::kWidth, QuestionEngine::kHeight)};
    part.state.readOnly = true;
    part.state.multiLine = true;
    add(part, {Kind::PageText, 0});
}

void QuestionAccessibleParts::addFields(QuestionEngine& engine)
{
    const QuestionPages::Page& page = engine.pages().current();
    const QuestionLayout& layout = engine.layout();
    const std::vector<FieldWords> words = fieldWords(page);
    const bool open = engine.mayEnterAnswers();
    // Field numbers run over the page's range but stop at the first number the layout lacks.
    for (int n = page.firstField; n <= page.lastField && layout.hasField(n); ++n) {
        const QuestionLayout::AnswerField& field = layout.field(n);
        const size_t k = static_cast<size_t>(n - page.firstField);
        // The k-th field of the page takes the k-th words found; a field beyond them falls back to
        // the generic answer name.
        const FieldWords w = k < words.size() ? words[k] : FieldWords{};
        AccessiblePart part{QAccessible::EditableText, w.before.isEmpty() ? text(kAnswerName) : w.before, w.after,
                            shown(field.text), rectOf(field.rect)};
        QStringList about;
        if (!w.after.isEmpty())
            about << w.after;
        // A field coloured right or wrong by marking says so after its following words.
        if (field.colour == MarkingChecker::kRightColour)
            about << text(kRightText);
        else if (field.colour == MarkingChecker::kWrongColour)
            about << text(kWrongText);
        part.description = about.join(QStringLiteral(", "));
        part.state.editable = true;
        part.state.focusable = true;
        // Read-only while answers may not be entered, and for fields before the current block,
        // which belong to earlier blocks.
        part.state.readOnly = !open || n < engine.block().firstField;
        add(part, {Kind::Field, n});
    }
    // Key-step fields are named generically and, unlike answer fields, are not marked focusable.
    for (int n = page.firstKeyStepField; n <= page.lastKeyStepField && n <= layout.keyStepFieldCount(); ++n) {
        const QuestionLayout::KeyStepField& field = layout.keyStepField(n);
        AccessiblePart part{QAccessible::EditableText, text(kKeyStepsName), {}, shown(field.text), rectOf(field.rect)};
        if (field.colour == MarkingChecker::kRightColour)
            part.description = text(kRightText);
        else if (field.colour == MarkingChecker::kWrongColour)
            part.description = text(kWrongText);
        part.state.editable = true;
        part.state.readOnly = !open;
        add(part, {Kind::KeyStepField, n});
    }
}

void QuestionAccessibleParts::addPickables(QuestionEngine& engine)
{
    const QuestionLayout& layout = engine.layout();
    const int page = engine.pages().currentPage();
    const QStringList press{QAccessibleActionInterface::pressAction()};
    // Items and tiles keep their layout number as target, and only those on the current page are
    // listed.
    for (int n = 1; n <= layout.itemCount(); ++n) {
        const QuestionLayout::DragItem& item = layout.item(n);
        if (item.page != page)
            continue;
        AccessiblePart part{QAccessible::Button, shown(item.text), {}, {}, QRect(item.x, item.y, item.width, item.height)};
        part.actions = press;
        add(part, {Kind::Item, n});
    }
    for (int n = 1; n <= layout.tileCount(); ++n) {
        const QuestionLayout::WordTile& tile = layout.tile(n);
        if (tile.page != page)
            continue;
        AccessiblePart part{QAccessible::Button, shown(tile.text), {}, {}, QRect(tile.x, tile.y, tile.width, tile.height)};
        part.actions = press;
        add(part, {Kind::Tile, n});
    }
    const auto& spots = engine.hotSpots();
    // Hot spots keep their index in the engine's full list, not their number on the page, both as
    // target and in their name (k + 1).
    for (size_t k = 0; k < spots.size(); ++k) {
        const QuestionEngine::HotSpot& spot = spots[k];
        if (spot.page != page)
            continue;
        QRect area;
        const auto& pictures = engine.pages().current().pictures;
        // A framed spot takes its frame's rectangle, otherwise its picture's, with picture numbers
        // 1-based into the page's pictures; an out-of-range number leaves an empty rectangle.
        if (spot.framed)
            area = rectOf(spot.frame);
        else if (spot.picture >= 1 && spot.picture <= static_cast<int>(pictures.size())) {
            const QuestionPages::Picture& picture = pictures[static_cast<size_t>(spot.picture - 1)];
            area = QRect(picture.x, picture.y, picture.image.width(), picture.image.height());
        }
        AccessiblePart part{QAccessible::CheckBox, text(kPictureName) + QStringLiteral(" ") + QString::number(k + 1), {}, {}, area};
        // Framed spots are given as not checkable, though their checked state is still reported.
        part.state.checkable = !spot.framed;
        part.state.checked = spot.state != 0;
        part.actions = press;
        add(part, {Kind::HotSpot, static_cast<int>(k)});
    }
}

void QuestionAccessibleParts::addIcons(QuestionEngine& engine)
{
    const QuestionPages& pages = engine.pages();
    const auto addIcon = [this](QuestionIcons::Icon icon, const QString& name, bool enabled) {
        AccessiblePart part{QAccessible::Button, name, {}, {}, rectOf(QuestionIcons::rectOf(icon))};
        part.state.disabled = !enabled;
        part.actions = {QAccessibleActionInterface::pressAction()};
        // The icon's enum value serves as the target's number.
        add(part, {Kind::Icon, static_cast<int>(icon)});
    };
    // Back is enabled past page 1; Forward is also enabled on the last page once the answer may be
    // submitted.
    addIcon(QuestionIcons::Icon::Back, text(kBackwardName), pages.currentPage() > 1);
    addIcon(QuestionIcons::Icon::Forward, text(kForwardName),
            pages.currentPage() < pages.lastPage() || (engine.submitReady() && engine.onLastPage()));
    const ActionLook look = engine.actionLook();
    QString name;
    // Grey looks share the name of their active look; whether the icon is enabled comes from
    // isActive.
    switch (look) {
    case ActionLook::Learn:
    case ActionLook::LearnGrey:
        name = QStringLiteral("Learning point");
        break;
    case ActionLook::Next:
    case ActionLook::NextGrey:
        name = text(kNextQuestionName);
        break;
    case ActionLook::Menu:
    case ActionLook::MenuGrey:
        name = text(kReturnToMenuName);
        break;
    }
    addIcon(QuestionIcons::Icon::Action, name, isActive(look));
}
