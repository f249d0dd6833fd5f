/*
 * Qt widget of fixed size that draws the topic menu and turns mouse, keyboard and assistive
 * actions into calls on the menu model, the tick store and the score source. The layout comes from
 * TopicMenuLayout::compute and is computed again by relayout after each level change. Painting
 * then reads only the layout, the model and the cached score and grade texts. afterLevelChange
 * runs relayout before updateScoreBoard because the score cache is keyed by the new layout's
 * lines. Hooks reach the surrounding windows. A keyboard place records whether keys act on the
 * lines, the score-view icon or the go button.
 */
#include "menu/frmOptionControl.h"
#include "core/ContextMenuService.h"
#include "core/ProgramText.h"
#include "core/Services.h"
#include "core/SessionState.h"
#include "course/CourseDataBase.h"
#include "menu/BusyCursor.h"
#include "menu/MenuDisplayText.h"
#include "menu/TopicMenuAccessibleParts.h"
#include "platform/Cp1252.h"
#include "platform/Prompter.h"
#include "platform/graphics/DisplayText.h"
#include "platform/graphics/ProgramFonts.h"
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <array>

namespace {
const QColor kNormal(0, 0, 0);
const QColor kSelected(0, 0, 255);
const QColor kGrey(128, 128, 128);  // colour 8 of the standard sixteen
const QColor kTreeLine(128, 128, 128);

// relayout measures titles with the same bold 8-point choice that paintLine draws them with, so
// the measured height matches the drawn height.
QFont menuFont(const char* name, double size, bool bold)
{
    FontChoice spec;
    spec.name = name;
    spec.size = size;
    spec.bold = bold;
    return ProgramFonts::font(spec);
}


// Both tables are indexed by the same subject number, with index 0 used when no subject in 1..4 is
// chosen.
const char* const kBackgrounds[] = {"geneback.bmp", "babback.bmp", "fibback.bmp", "gibback.bmp", "pasback.bmp"};
const char* const kStaffRooms[] = {"stafcol.bmp", "stafbab.bmp", "staffib.bmp", "stafgib.bmp", "stafpas.bmp"};
} // namespace

// The model, tick store and score source all share the one session record that session() returns,
// so a change made through one is seen by the others. The staff room is loaded see-through because
// the main window draws it over its own work area.
frmOptionControl::frmOptionControl(QWidget* parent, Services& services, CourseDataBase& course, TopicMenuHooks hooks)
    : QWidget(parent), services_(services), course_(course), hooks_(std::move(hooks)),
      model_(course.catalogue(), course.record(), session()), checks_(course.catalogue(), course.record(), session()),
      scores_(course.scores(), session()), background_(services.mediaVolume, InterfacePicture::Looks::Opaque),
      staffRoom_(services.mediaVolume, InterfacePicture::Looks::SeeThrough),
      staffWipe_(services.mediaVolume, InterfacePicture::Looks::Opaque)
{
    setObjectName(QStringLiteral("frmOptionControl"));
    setFixedSize(TopicMenuLayout::kSize);
    // Every paint covers the whole menu: the desk behind it need not be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Topic menu"));
    // The constructor computes no layout; the lines appear only after reset or another relayout
    // has run.
    pictures_.load();
    buildMenus();
}

void frmOptionControl::buildMenus()
{
    // The five tick commands take program texts 35-39 in array order, and the help entry takes
    // text 34. Each action calls its command through a member pointer, so the array order is what
    // pairs texts with commands.
    checkBoxMenu_ = new QMenu(this);
    const std::array<void (frmOptionControl::*)(), 5> commands{
        &frmOptionControl::mnuCheckAll_Click, &frmOptionControl::mnuClearCheck_Click,
        &frmOptionControl::mnuInvertCheck_Click, &frmOptionControl::mnuCheckBaddly_Click,
        &frmOptionControl::mnuNotDone_Click};
    for (int i = 0; i < 5; ++i) {
        QAction* a = checkBoxMenu_->addAction(cp1252ToUnicode(getText(35 + i)));
        connect(a, &QAction::triggered, this, [this, command = commands[static_cast<std::size_t>(i)]] { (this->*command)(); });
    }
    connect(checkBoxMenu_->addAction(cp1252ToUnicode(getText(34))), &QAction::triggered, this,
            [this] { showHelp(kCheckBoxHelp); });

    scoreViewMenu_ = new QMenu(this);
    // This first action gets its text only when rightClick pops the menu up, because the text
    // depends on the current score view.
    viewScoreAction_ = scoreViewMenu_->addAction(QString());
    connect(viewScoreAction_, &QAction::triggered, this, &frmOptionControl::ViewType_dblClick);
    scoreViewMenu_->addSeparator();
    connect(scoreViewMenu_->addAction(cp1252ToUnicode(getText(34))), &QAction::triggered, this,
            [this] { showHelp(kNoHelp); });
}

// ---------------------------------------------------------------------------------------------
// What the run control calls

void frmOptionControl::reset()
{
    // Back from a run, the keyboard starts on the lines again.
    keyboardPlace_ = KeyboardPlace::Lines;
    model_.reset();
    relayout();
}

void frmOptionControl::relayout()
{
    // Title heights come from wrapping the displayed caption into a box of the given width that is
    // 1000 pixels tall. compute raises any smaller result to one line. Assistive tools are told
    // that the parts were rebuilt before the selection is announced, and then the whole widget
    // repaints.
    const QFontMetrics metrics(menuFont("MS Sans Serif", 8, true));
    layout_ = TopicMenuLayout::compute(model_, [&metrics](const std::string& caption, int width) {
        return metrics.boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap, menuCaption(caption)).height();
    });
    AccessibleSurface::announceRebuilt(this);
    announceSelection();
    update();
}

void frmOptionControl::drawBackGround()
{
    const SessionState& st = session();
    // A subject is chosen only from level 2 on. A subject outside 1..4 uses the first entry of
    // each picture table.
    const int subject = model_.level() >= 2 ? st.menuPath[1] : 0;
    const int s = subject >= 1 && subject <= 4 ? subject : 0;
    // With the coloured-background option off, the plain picture is used for every subject.
    background_.load(st.backgroundColour == kTrue ? kBackgrounds[s] : "plnbgd.bmp");
    staffRoom_.load(kStaffRooms[s]);
    gradeLine_ = scores_.gradeLine();
    // Without the hook the staff room is loaded but shown nowhere.
    if (hooks_.showStaffRoom)
        hooks_.showStaffRoom(staffRoom_.image());
    update();
}

void frmOptionControl::clearStaffRoomPicture()
{
    staffWipe_.load("stafwipe.bmp");
    // The staff room is read again the next time the menu comes back.
    staffRoom_.forget();
    if (hooks_.showStaffRoom)
        hooks_.showStaffRoom(staffWipe_.image());
}

void frmOptionControl::updateScoreBoard()
{
    // Both caches are rebuilt from scratch for every line in the layout, titles included, and are
    // keyed by line number. The whole-course line gets an empty score and no grade. Painting reads
    // only these caches, so a changed score shows only after this runs.
    scoreTexts_.clear();
    gradeTexts_.clear();
    for (const TopicMenuLayout::Line& l : layout_.lines()) {
        if (l.line <= model_.entryCount() && model_.entry(l.line).wholeCourse) {
            scoreTexts_[l.line] = {};
            continue;
        }
        const CoursePosition node = model_.nodeOf(l.line);
        scoreTexts_[l.line] = scores_.getScore(node);
        gradeTexts_[l.line] = scores_.gradeOf(node);
    }
    gradeLine_ = scores_.gradeLine();
    update();
}

std::string frmOptionControl::getScore(int s, int g, int t, int o) const { return scores_.getScore({s, g, t, o}); }

std::string frmOptionControl::scoreText(int line) const
{
    // A line that is not in the cache shows an empty string.
    const auto found = scoreTexts_.find(line);
    return found == scoreTexts_.end() ? std::string() : found->second;
}

std::string frmOptionControl::gradeText(int line) const
{
    const auto found = gradeTexts_.find(line);
    return found == gradeTexts_.end() ? std::string() : found->second;
}

void frmOptionControl::moveOut()
{
    // While the button is held, its pressed look stays. Otherwise the session's stored cursor
    // position is mapped from screen coordinates into the widget to choose between the hover look
    // and the normal look. A hidden menu always goes back to the normal look.
    if (goHeld_)
        return;
    const QPoint local = mapFromGlobal(QPoint(session().cursorX, session().cursorY));
    const bool over = isVisible() && TopicMenuLayout::kGo.contains(local);
    setGoLook(over ? MenuPictures::GoLook::Hover : MenuPictures::GoLook::Normal);
}

void frmOptionControl::setGoLook(MenuPictures::GoLook look)
{
    // Only the button's rectangle is repainted, and only when the look changes.
    if (look == goLook_)
        return;
    goLook_ = look;
    update(TopicMenuLayout::kGo);
}

// ---------------------------------------------------------------------------------------------
// Starting

void frmOptionControl::startSelected()
{
    // The plan's target becomes the catalogue's run pattern, and its learning-point component is
    // written into path slot 4. Then the run-mode dialog is told which patterns to offer and
    // shown. With nothing selected the target is an empty position.
    const TopicMenuModel::StartPlan plan = model_.startPlan();
    const CoursePosition t = plan.target;
    course_.catalogue().RunPatternIs(t.s, t.g, t.t, t.o, 0);
    session().menuPath[4] = static_cast<std::int16_t>(t.o);
    if (hooks_.setOptions)
        hooks_.setOptions(plan.runAllPossible, plan.runSelectedPossible);
    BusyCursor busy;
    if (hooks_.showRunMode)
        hooks_.showRunMode();
}

void frmOptionControl::go()
{
    // canStart needs a selected line or a fully ticked subject; startPlan then decides what the
    // dialog offers.
    if (model_.canStart()) {
        startSelected();
        return;
    }
    // Without a word the button would seem broken: the pupil is told what it needs.
    if (services_.prompter)
        services_.prompter->tell(getText(kNothingToStartText), PromptIcon::Information);
}

// ---------------------------------------------------------------------------------------------
// Ticks and score view

void frmOptionControl::mnuCheckAll_Click()
{
    // Each tick command changes the learner record through the tick store and repaints. The score
    // texts are not rebuilt here.
    checks_.mnuCheckAll_Click();
    update();
}

void frmOptionControl::mnuClearCheck_Click()
{
    checks_.mnuClearCheck_Click();
    update();
}

void frmOptionControl::mnuInvertCheck_Click()
{
    checks_.mnuInvertCheck_Click();
    update();
}

void frmOptionControl::mnuCheckBaddly_Click()
{
    checks_.mnuCheckBaddly_Click();
    update();
}

void frmOptionControl::mnuNotDone_Click()
{
    checks_.mnuNotDone_Click();
    update();
}

void frmOptionControl::ViewType_dblClick()
{
    SessionState& st = session();
    // Switches between views 1 and 2; any other stored value becomes 1. The score texts are then
    // rebuilt for the new view.
    st.scoreView = st.scoreView == 1 ? 2 : 1;
    updateScoreBoard();
}

void frmOptionControl::toggleCheck(int line)
{
    // The whole-course line flips the session's whole-course flag. Any other line, title or entry,
    // passes its node and level to the tick store, unless it is a grey entry. Assistive tools are
    // then told which part changed.
    if (line >= 1 && line <= model_.entryCount() && model_.entry(line).wholeCourse) {
        checks_.setWholeCourse(session().wholeCourse != kTrue);
    } else {
        if (line >= 1 && line <= model_.entryCount() && model_.entry(line).grey)
            return;
        checks_.toggle(model_.nodeOf(line), model_.nodeLevel(line));
    }
    AccessibleSurface::announceChanged(this, TopicMenuAccessibleParts(*this).partOf(line));
    update();
}

// ---------------------------------------------------------------------------------------------
// Navigation

void frmOptionControl::clickLine(int line)
{
    // Only a real change of selection is announced and repainted.
    if (model_.select(line)) {
        announceSelection();
        update();
    }
}

void frmOptionControl::afterLevelChange()
{
    relayout();
    drawBackGround();
    updateScoreBoard();
}

void frmOptionControl::openOrStart(int line)
{
    // Title lines go back up to the level they head. An entry is selected first; open moves one
    // level down at levels 1-3.
    if (line >= TopicMenuModel::kSubjectTitle) {
        model_.goUpTo(line);
        afterLevelChange();
        return;
    }
    if (!model_.isSelectable(line))
        return;
    // The selection must come before open, because when open declines, startSelected builds its
    // plan from this selection.
    clickLine(line);
    if (model_.open(line)) {
        afterLevelChange();
        return;
    }
    // A learning point or the whole course cannot be opened further: it starts.
    startSelected();
}

void frmOptionControl::announceSelection()
{
    // The selected line's displayed caption becomes the accessible description, which is empty
    // when nothing is selected. Focus is announced only while the keyboard is on the lines, so a
    // focused button keeps its own announcement.
    const int line = model_.selectedEntry();
    QString text;
    if (line >= TopicMenuModel::kSubjectTitle)
        text = menuCaption(model_.titleCaption(line));
    else if (line >= 1 && line <= model_.entryCount())
        text = menuCaption(model_.entry(line).caption);
    setAccessibleDescription(text);
    if (hasFocus() && keyboardPlace_ == KeyboardPlace::Lines)
        AccessibleSurface::announceFocus(this, focusedAccessiblePart());
}

// ---------------------------------------------------------------------------------------------
// Help

void frmOptionControl::showHelp(int topic)
{
    // Help goes through the context-menu service with the topic number as text; without that
    // service nothing happens.
    if (services_.contextMenu)
        services_.contextMenu->showContextMenu(std::to_string(topic), std::string(), false);
}

int frmOptionControl::helpTopicOf(int line) const
{
    // Subject help topics run one after another, one per subject: subject 3 gives kSubjectHelp +
    // 2. Groups share one topic, and so do topics. Levels other than 0-3 use the learning-point
    // topic.
    switch (model_.nodeLevel(line)) {
    case 0:
        return kWholeCourseHelp;
    case 1:
        return kSubjectHelp + model_.nodeOf(line).s - 1;
    case 2:
        return kGroupHelp;
    case 3:
        return kTopicHelp;
    default:
        return kLearningPointHelp;
    }
}

void frmOptionControl::rightClick(const TopicMenuLayout::Hit& hit)
{
    using Part = TopicMenuLayout::Part;
    // Check boxes and the score-view icon open a menu, and the main window's copy through its hook
    // comes first. The other parts open help for that part.
    switch (hit.part) {
    case Part::Check:
        if (hooks_.showCheckBoxMenu)
            hooks_.showCheckBoxMenu();
        else
            checkBoxMenu_->popup(QCursor::pos());
        break;
    case Part::Score:
        showHelp(kScoreHelp);
        break;
    case Part::Caption:
        showHelp(helpTopicOf(hit.line));
        break;
    case Part::Go:
        showHelp(kGoHelp);
        break;
    case Part::ViewType:
        if (hooks_.showScoreViewMenu) {
            hooks_.showScoreViewMenu();
        } else {
            // The action's text is chosen each time the menu opens, text 65 or 66 according to the
            // current view.
            viewScoreAction_->setText(cp1252ToUnicode(getText(session().scoreView == 1 ? 65 : 66)));
            scoreViewMenu_->popup(QCursor::pos());
        }
        break;
    case Part::None:
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Events

void frmOptionControl::mousePressEvent(QMouseEvent* event)
{
    // Each mouse event stores its local position in lastMouse_.
    lastMouse_ = event->position().toPoint();
    const TopicMenuLayout::Hit hit = layout_.hit(lastMouse_);
    if (event->button() == Qt::RightButton) {
        rightClick(hit);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    using Part = TopicMenuLayout::Part;
    switch (hit.part) {
    case Part::Go:
        // A press on the button only arms it; the run starts on release over the button, in
        // mouseReleaseEvent.
        goHeld_ = true;
        setGoLook(MenuPictures::GoLook::Pressed);
        break;
    case Part::Check:
        toggleCheck(hit.line);
        break;
    case Part::Caption:
    case Part::Score:
        clickLine(hit.line);
        break;
    default:
        break;
    }
}

void frmOptionControl::mouseReleaseEvent(QMouseEvent* event)
{
    lastMouse_ = event->position().toPoint();
    // A release counts only when the press began on the button. Releasing outside the button
    // disarms it without starting.
    if (event->button() != Qt::LeftButton || !goHeld_)
        return;
    goHeld_ = false;
    setGoLook(MenuPictures::GoLook::Normal);
    if (TopicMenuLayout::kGo.contains(lastMouse_))
        go();
}

void frmOptionControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    lastMouse_ = event->position().toPoint();
    if (event->button() != Qt::LeftButton)
        return;
    // Qt delivers a press before the double-click, so the first click of the pair has already
    // selected the line or toggled the box.
    const TopicMenuLayout::Hit hit = layout_.hit(lastMouse_);
    using Part = TopicMenuLayout::Part;
    switch (hit.part) {
    case Part::Caption:
    case Part::Score:
        openOrStart(hit.line);
        break;
    case Part::Check:
        // The second click of a quick pair is a click all the same.
        toggleCheck(hit.line);
        break;
    case Part::ViewType:
        ViewType_dblClick();
        break;
    default:
        break;
    }
}

void frmOptionControl::mouseMoveEvent(QMouseEvent* event) { lastMouse_ = event->position().toPoint(); }

void frmOptionControl::keyPressEvent(QKeyEvent* event)
{
    const int selected = model_.selectedEntry();
    const bool onButton = keyboardPlace_ != KeyboardPlace::Lines;
    // While a button has the keyboard, Return, Enter and Space press that button instead of acting
    // on the lines.
    if (onButton && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
        if (keyboardPlace_ == KeyboardPlace::Go)
            go();
        else
            ViewType_dblClick();
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        keyboardPlace_ = KeyboardPlace::Lines;
        update();
        // Up and Down bring the keyboard back to the lines and move the selection in screen order,
        // skipping grey lines.
        if (const int next = model_.neighbour(event->key() == Qt::Key_Down ? 1 : -1); next != TopicMenuModel::kNone)
            clickLine(next);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Title lines are numbered 20 and up, so only entries are opened or started here; Return
        // on a title line or with no selection presses go.
        if (selected >= 1 && selected < TopicMenuModel::kSubjectTitle)
            openOrStart(selected);
        else
            go();
        break;
    case Qt::Key_Right:
        if (selected >= 1 && selected < TopicMenuModel::kSubjectTitle && model_.open(selected))
            afterLevelChange();
        break;
    case Qt::Key_Backspace:
    case Qt::Key_Left:
        if (model_.goUp())
            afterLevelChange();
        break;
    case Qt::Key_Space:
        if (selected != TopicMenuModel::kNone)
            toggleCheck(selected);
        break;
    default:
        // Unhandled keys go to the base class.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

// ---------------------------------------------------------------------------------------------
// Painting

void frmOptionControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QImage& background = background_.image();
    // White is filled only when the background picture is missing or smaller than the widget. With
    // WA_OpaquePaintEvent set, every pixel has to be painted here.
    if (background.width() < width() || background.height() < height())
        p.fillRect(rect(), Qt::white);
    if (!background.isNull())
        p.drawImage(0, 0, background);

    const QImage& courseIcon = pictures_.titleGraphic(0);
    if (!courseIcon.isNull())
        p.drawImage(TopicMenuLayout::kMainGraphic, courseIcon);
    p.setFont(menuFont("Arial", 14, true));
    p.setPen(Qt::white);
    p.drawText(QRect(TopicMenuLayout::kMainTitle, QSize(width() - TopicMenuLayout::kMainTitle.x() - 6, 24)),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, menuCaption(model_.courseTitle()));

    // Tree lines are drawn before the lines, so check boxes and captions are drawn over their
    // ends.
    p.setPen(kTreeLine);
    for (const QLine& l : layout_.treeLines())
        p.drawLine(l);

    for (const TopicMenuLayout::Line& l : layout_.lines())
        paintLine(p, l);

    p.setFont(menuFont("MS Sans Serif", 8, true));
    p.setPen(kNormal);
    p.drawText(TopicMenuLayout::kGradeLine, Qt::AlignLeft | Qt::AlignVCenter, menuLabel(gradeLine_));

    const QImage& view = pictures_.viewType(session().scoreView);
    if (!view.isNull())
        p.drawImage(TopicMenuLayout::kViewType.topLeft(), view);
    // Without a go picture a framed box labelled GO is drawn in its place, so the button remains
    // visible and clickable.
    const QImage& go = pictures_.go(goLook_);
    if (!go.isNull()) {
        p.drawImage(TopicMenuLayout::kGo.topLeft(), go);
    } else {
        p.setPen(kNormal);
        p.drawRect(TopicMenuLayout::kGo.adjusted(0, 0, -1, -1));
        p.drawText(TopicMenuLayout::kGo, Qt::AlignCenter, QStringLiteral("GO"));
    }
    // Keyboard users see which of the two Enter would press.
    if (hasFocus() && keyboardPlace_ != KeyboardPlace::Lines) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect((keyboardPlace_ == KeyboardPlace::Go ? TopicMenuLayout::kGo : TopicMenuLayout::kViewType).adjusted(-2, -2, 1, 1));
    }
}

void frmOptionControl::paintLine(QPainter& p, const TopicMenuLayout::Line& l)
{
    // Lines numbered 20 and up are titles; anything lower is an entry and indexes the model's
    // list.
    const bool title = l.line >= TopicMenuModel::kSubjectTitle;
    const bool grey = !title && model_.entry(l.line).grey;
    // Check pictures are numbered from 1, so a selection byte of 0-3 picks picture 1-4. A missing
    // picture leaves a bare frame.
    const QImage& box = pictures_.tick(model_.checkState(l.line) + 1);
    if (!box.isNull()) {
        p.drawImage(l.check.topLeft(), box);
    } else {
        p.setPen(kNormal);
        p.drawRect(l.check.adjusted(0, 0, -1, -1));
    }
    if (title && l.graphic >= 0) {
        const QImage& icon = pictures_.titleGraphic(l.graphic);
        if (!icon.isNull())
            p.drawImage(l.graphicAt, icon);
    }

    const std::string& caption = title ? model_.titleCaption(l.line) : model_.entry(l.line).caption;
    p.setFont(menuFont("MS Sans Serif", 8, title));
    // Grey takes precedence over the selected colour; title lines are never grey.
    p.setPen(grey ? kGrey : (l.line == model_.selectedEntry() ? kSelected : kNormal));
    const int flags = title ? (Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap)
                            : (Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine);
    // Clipping to the caption rectangle keeps a long caption out of the score column. save and
    // restore drop the clip before the score and grade are drawn.
    p.save();
    p.setClipRect(l.caption);
    p.drawText(l.caption, flags, menuCaption(caption));
    p.restore();

    p.setFont(menuFont("MS Sans Serif", 8, false));
    p.setPen(kNormal);
    // Scores are converted as display text and grades as menu labels, both from the caches that
    // updateScoreBoard fills.
    p.drawText(l.score, Qt::AlignLeft | Qt::AlignTop, DisplayText::toUnicode(scoreText(l.line)));
    p.setFont(menuFont("MS Sans Serif", 8, true));
    p.drawText(l.grade, Qt::AlignLeft | Qt::AlignTop, menuLabel(gradeText(l.line)));
}

// ---------------------------------------------------------------------------------------------
// Keyboard places and assistive technology

std::vector<AccessiblePart> frmOptionControl::accessibleParts() const { return TopicMenuAccessibleParts(*this).parts(); }

int frmOptionControl::focusedAccessiblePart() const
{
    switch (keyboardPlace_) {
    case KeyboardPlace::ScoreView:
        return TopicMenuAccessibleParts::ScoreView;
    case KeyboardPlace::Go:
        return TopicMenuAccessibleParts::Go;
    case KeyboardPlace::Lines:
        break;
    }
    // On the lines, the focused part is the one that stands for the selected line.
    return TopicMenuAccessibleParts(*this).partOf(model_.selectedEntry());
}

void frmOptionControl::doAccessibleAction(int part, const QString& action)
{
    // A focus request moves the keyboard place, either to a button or to the lines by selecting
    // the part's line. A part with no line (lineOf gives 0) leaves the place unchanged.
    if (action == QAccessibleActionInterface::setFocusAction()) {
        if (part == TopicMenuAccessibleParts::ScoreView || part == TopicMenuAccessibleParts::Go) {
            keyboardPlace_ = part == TopicMenuAccessibleParts::Go ? KeyboardPlace::Go : KeyboardPlace::ScoreView;
        } else if (const int line = TopicMenuAccessibleParts(*this).lineOf(part); line != 0) {
            keyboardPlace_ = KeyboardPlace::Lines;
            clickLine(line);
        }
        update();
        AccessibleSurface::announceFocus(this, focusedAccessiblePart());
        return;
    }
    if (part == TopicMenuAccessibleParts::ScoreView) {
        ViewType_dblClick();
        return;
    }
    if (part == TopicMenuAccessibleParts::Go) {
        go();
        return;
    }
    // On a line, toggling acts on its check box, and pressing opens or starts it as a double-click
    // does.
    const int line = TopicMenuAccessibleParts(*this).lineOf(part);
    if (line == 0)
        return;
    if (action == QAccessibleActionInterface::toggleAction())
        toggleCheck(line);
    else if (action == QAccessibleActionInterface::pressAction())
        openOrStart(line);
}

bool frmOptionControl::focusNextPrevChild(bool next)
{
    // A window being hidden passes the keyboard on to the next widget as any other does.
    if (!isVisible())
        return QWidget::focusNextPrevChild(next);
    // Tab cycles lines, score view, go. Going backwards adds 2 modulo 3, so from the lines (index
    // 0) it lands on go (index 2).
    constexpr std::array<KeyboardPlace, 3> kRound{KeyboardPlace::Lines, KeyboardPlace::ScoreView, KeyboardPlace::Go};
    const auto at = static_cast<int>(std::find(kRound.begin(), kRound.end(), keyboardPlace_) - kRound.begin());
    keyboardPlace_ = kRound[static_cast<size_t>((at + (next ? 1 : 2)) % 3)];
    // The lines always offer one to start from.
    if (keyboardPlace_ == KeyboardPlace::Lines && model_.selectedEntry() == TopicMenuModel::kNone)
        if (const int first = model_.neighbour(1); first != TopicMenuModel::kNone)
            clickLine(first);
    update();
    AccessibleSurface::announceFocus(this, focusedAccessiblePart());
    return true;
}

void frmOptionControl::focusInEvent(QFocusEvent* event)
{
    // Gaining focus announces the part the keyboard is on, and the repaint shows the dotted frame
    // around a focused button.
    QWidget::focusInEvent(event);
    AccessibleSurface::announceFocus(this, focusedAccessiblePart());
    update();
}

void frmOptionControl::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // The repaint removes the dotted button frame, which is drawn only while the widget has focus.
    update();
}
