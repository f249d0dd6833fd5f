#include "questions/QuestionEngine.h"
#include "core/MediaPaths.h"
#include "core/SessionState.h"
#include "course/Cp1252Case.h"
#include "course/ScriptNumbers.h"
#include "course/ScriptWords.h"
#include "course/TierWeight.h"
#include "platform/ClipboardPort.h"
#include "platform/Prompter.h"
#include "platform/Scheduler.h"
#include "questions/AcceptingAnswerChecker.h"
#include "questions/AnswerText.h"
#include "questions/FeedbackPresenter.h"
#include "questions/QuestionCourse.h"
#include "questions/QuestionDialogs.h"
#include "questions/QuestionFormulaField.h"
#include "questions/QuestionRenderer.h"
#include "questions/QuestionRunControl.h"
#include "questions/QuestionTools.h"
#include <algorithm>
#include <cmath>

// The stand-ins used where the caller names no collaborator.
struct QuestionEngine::Defaults {
    // Owned through defaults_, so any port pointed at one of these stays valid for the engine's
    // whole life.
    QuestionRunControl runControl;
    QuestionCourse course;
    AcceptingAnswerChecker checker;
    FeedbackPresenter feedback;
    QuestionDialogs dialogs;
    QuestionTools tools;
};

namespace {
// A tools' clipboard text ("QuorvantaData,<flags>,<value>") whose flags include the bit.
bool clipboardHoldsFlag(const std::string& text, int bit)
{
    // compare(0, n, tag) also returns nonzero when the text is shorter than the tag, so short or
    // empty text is rejected here.
    static const std::string tag = "QuorvantaData,";
    if (text.compare(0, tag.size(), tag) != 0)
        return false;
    // The flags run from the end of the tag to the next comma; without that comma the text is not
    // in the tools' form. Example: flags "24" hold bit 16, so the result is true, while flags "8"
    // give false.
    const auto comma = text.find(',', tag.size());
    if (comma == std::string::npos)
        return false;
    // A flags part that is not a whole number gives an empty optional and so false.
    const auto flags = scriptWholeNumber(std::string_view(text).substr(tag.size(), comma - tag.size()));
    return flags && (*flags & bit) != 0;
}

const char* backgroundFor(bool coloured, int subject)
{
    // The table is indexed by subject 1-4, so a coloured subject 3 takes the third name; colour
    // off, or a subject outside 1-4, gives the plain background.
    static const char* const bySubject[] = {"babbackq.bmp", "fiboq.bmp", "gibbq.bmp", "pasq.bmp"};
    if (coloured && subject >= 1 && subject <= 4)
        return bySubject[subject - 1];
    return "plnbgdq.bmp";
}
} // namespace

// The ports are filled first and the renderer and formula field are made last, so both are handed
// an engine whose ports are all set.
QuestionEngine::QuestionEngine(const Services& services, QuestionPorts ports, bool docked)
    : services_(services)
    , ports_(ports)
    , defaults_(std::make_unique<Defaults>())
    , docked_(docked)
    , sprites_(*services.prompter, mask_)
    , pictures_(services.mediaVolume, sprites_)
    , icons_(sprites_)
{
    if (!ports_.runControl)
        ports_.runControl = &defaults_->runControl;
    if (!ports_.course)
        ports_.course = &defaults_->course;
    if (!ports_.checker)
        ports_.checker = &defaults_->checker;
    if (!ports_.feedback)
        ports_.feedback = &defaults_->feedback;
    if (!ports_.dialogs)
        ports_.dialogs = &defaults_->dialogs;
    if (!ports_.tools)
        ports_.tools = &defaults_->tools;
    renderer_ = std::make_unique<QuestionRenderer>(*this, *services.prompter);
    formulaField_ = std::make_unique<QuestionFormulaField>(*this);
}

// Defaulted here, where Defaults is a complete type, so defaults_ can destroy it.
QuestionEngine::~QuestionEngine() = default;

// --- Script and lifecycle ---

void QuestionEngine::setScript(const std::string& script) { script_.setText(script); }

// Returns the engine to its state before a script's first line: per-question flags, scores, pages,
// pictures, hot spots and marks are cleared, and the script is rewound. The order matters:
// drawBackground wipes the surface, so the action icon and the key-steps viewer are drawn after
// it.
void QuestionEngine::reset()
{
    keepLeadingZeros_ = false;
    // Clipboard text in the tools' form whose flags carry bit 16 is emptied; any other clipboard
    // text is left alone.
    if (services_.clipboard && clipboardHoldsFlag(services_.clipboard->text(), 16))
        services_.clipboard->setText({});
    inputWidth_ = 0;
    session().formulaFieldActive = kFalse;
    penaltyStep_ = 0;
    questionScore_ = 0;
    actionMeansMenu_ = false;
    engineActive_ = false;
    script_.rewind();
    halted_ = false;
    currentField_ = -5;
    markerShown_ = false;
    answerShown_ = false;
    layout_.clear();
    block_ = AnswerBlock{};
    submitReady_ = false;
    waitingForAnswer_ = false;
    hotSpotMode_ = false;
    hotSpotFieldMode_ = false;
    multModeSize_ = 0;
    questionDone_ = false;
    hotSpots_.clear();
    weightScore_ = 0;
    // Tier weight 1 holds until a @weightingscore line reads another.
    tierWeight_ = 1;
    pages_.reset();
    specialPictureCount_ = 0;
    specialPictureIndex_ = 0;
    lastPicture_ = 0;
    pictures_.clear();
    graphicX_ = 0;
    graphicY_ = 0;
    markX_.fill(0);
    markY_.fill(0);
    formulaText_.clear();
    // drawBackground wipes the surface, so it has to come before anything on the page is drawn.
    drawBackground();
    surface_.moveTo(0, 0);
    renderer_->reset();
    // Stays true until processCommands ends its first run, so submit and mayEnterAnswers refuse
    // input in between.
    engineBusy_ = true;
    // Handed straight to the renderer so its line gap and textGap_ agree until a @textgap changes
    // both.
    textGap_ = -1;
    renderer_->setLineGap(textGap_);
    lpViewed_ = false;
    stripTrailingZeros_ = true;
    drawActionIcon();
    // The viewer is filled from the whole script text before any line runs.
    fillKeyStepsViewer();
}

// Loads a new background only when the chosen name differs from the one in use. A failed or null
// read clears the background and forgets the name, so the next call tries again. The surface is
// wiped in every case.
void QuestionEngine::drawBackground()
{
    // The course is asked for the subject only when colour is on; otherwise subject 0 goes to
    // backgroundFor, which maps it to the plain background.
    const int subject = session().backgroundColour ? course().getSubjectNumber() : 0;
    const std::string name = backgroundFor(session().backgroundColour != kFalse, subject);
    if (name != backgroundName_) {
        const auto picture = pictures_.readPicture(interfacePicturePath(name), QuestionPictures::kBackgroundText);
        if (picture && !picture->isNull()) {
            surface_.setBackground(*picture);
            backgroundName_ = name;
        } else {
            surface_.clearBackground();
            backgroundName_.clear();
        }
    }
    surface_.wipe();
}

// Scans the lower-cased script for every "@keypointanswer" and reads the whole number after the
// first comma on its line, skipping spaces. Each number becomes one viewer entry, titled by
// course().keyStepTitle. Example: "@KeyPointAnswer, 12,x" adds the title of key step 12, and a
// comma with no digits after it adds key step 0.
void QuestionEngine::fillKeyStepsViewer()
{
    tools().clearKeySteps();
    const std::string lower = cp1252Lower(script_.text());
    static const std::string command = "@keypointanswer";
    // The next search starts one past the match, so each occurrence in the text is visited once.
    for (auto at = lower.find(command); at != std::string::npos; at = lower.find(command, at + 1)) {
        // On the script's last line lineEnd is npos, so any comma after the command counts.
        const auto lineEnd = lower.find_first_of("\r\n", at);
        const auto comma = lower.find(',', at);
        if (comma == std::string::npos || comma > lineEnd)
            continue;
        size_t digits = comma + 1;
        while (digits < lower.size() && lower[digits] == ' ')
            ++digits;
        int n = 0;
        // The digit loop stops once n reaches 100000, so n stays below 1000000 and cannot overflow
        // an int.
        while (digits < lower.size() && lower[digits] >= '0' && lower[digits] <= '9' && n < 100000)
            n = n * 10 + (lower[digits++] - '0');
        tools().addKeyStep(course().keyStepTitle(n));
    }
    tools().drawKeySteps();
}

// --- The engine loop ---

void QuestionEngine::processCommands()
{
    // Runs lines until one leaves the engine waiting for an answer (an @answer or @keypointanswer
    // that opens a block), the script halts, or it ends. waitingForAnswer_ is cleared first, so
    // the block that stopped the previous run does not stop this one at once.
    engineBusy_ = true;
    lpViewed_ = false;
    waitingForAnswer_ = false;
    engineActive_ = true;

    // A halted script stays as drawn; a finished question is never finished twice.
    if (!halted_ && !questionDone_) {
        // When the previous run stopped on the last line (a block at the script's end), nothing is
        // read and the question is finished at once.
        if (script_.atEnd()) {
            finishScript();
        } else {
            do {
                runLine(script_.readLine());
                // finishScript may chain into another question by resetting the script and running
                // it inside this call, so the loop has to break at once rather than go on testing
                // the new script's state.
                if (!halted_ && !waitingForAnswer_ && script_.atEnd()) {
                    finishScript();
                    break;
                }
            } while (!waitingForAnswer_ && !halted_ && !script_.atEnd());
        }
    }

    // The page icons are redrawn after the run so they show any submit look a block set.
    // lastRunEnd_ records the scheduler tick, or 0 without a scheduler.
    engineActive_ = false;
    drawPageIcons();
    engineBusy_ = false;
    lastRunEnd_ = services_.scheduler ? services_.scheduler->tick() : 0;
}

void QuestionEngine::runLine(const std::string& line)
{
    // Empty lines and lines starting with an apostrophe are skipped.
    if (line.empty() || line.front() == '\'')
        return;
    if (line.front() == '@') {
        // splitScriptLine fills the shared scriptWords() that the handler then reads. Only the
        // keyword is lower-cased for the lookup, so "@NewPage" and "@newpage" run the same
        // handler. An unknown keyword halts the script through scriptError.
        splitScriptLine(line);
        const ScriptWords& words = scriptWords();
        const auto& table = commandTable();
        const auto found = table.find(cp1252Lower(words.keyword));
        if (found == table.end())
            scriptError("Don't reconize command " + words.keyword);
        else
            (this->*found->second)(words);
        return;
    }
    // Outside a block, plain lines are printed. Inside one, they join feedbackText, separated by
    // '\r', only while a feedback section is being collected and has not been stopped; otherwise
    // they are dropped.
    if (!block_.open) {
        printText(line);
    } else if (block_.collectingFeedback && !block_.collectionStopped) {
        if (!block_.feedbackText.empty())
            block_.feedbackText += '\r';
        block_.feedbackText += line;
    }
}

// The end of the script, whether it ends with "@question" or not: the last block is closed and
// its result shown, then the question ends in the same run.
void QuestionEngine::finishScript()
{
    // cmdQuestion ignores its words; the call is made for the block it closes, which books that
    // block's marks before the question ends.
    cmdQuestion(scriptWords());
    endOfQuestion();
}

// Applies the penalty to the question score, books the result, and may chain into the option's
// other question. Only a docked engine books scores and chains; a floating one just marks the
// question done.
void QuestionEngine::endOfQuestion()
{
    markerShown_ = false;
    if (penaltyStep_ >= 1 && penaltyStep_ <= 3)
        questionScore_ -= questionScore_ / 100.0 * kPenaltyTable[static_cast<size_t>(penaltyStep_)];
    penaltyStep_ = 0;

    if (docked_) {
        SessionState& s = session();
        s.dataDirty = kTrue;
        // Run mode 3 is the exam branch: it books a percentage rather than a score. Example: a
        // score of 6 with weight score 8 books 75.
        if (s.runMode == 3) {
            // A question without a weight score cannot give a percentage; it counts as nothing.
            course().storeExamResult(weightScore_ != 0 ? static_cast<float>(100.0 * questionScore_ / weightScore_) : 0.0f);
        } else {
            course().saveScore(static_cast<float>(questionScore_), weightScore_, tierWeight_);
            // The toggle flips between 0 and 1 after every booked question. The grade dialog is
            // skipped for a question that was itself carried over from the one before.
            course().setQuestionToggle(course().questionToggle() == 0 ? 1 : 0);
            if (!s.carriedOver)
                dialogs().showGrade(static_cast<float>(questionScore_), weightScore_);
        }
        // The break reminder comes up once the scheduler's tick has passed breakDueAt.
        if (services_.scheduler && services_.scheduler->tick() > s.breakDueAt)
            dialogs().showTakeABreak();
        // Set before any chaining, so mayEnterAnswers and selectField take no more entries for
        // this question.
        answerShown_ = true;
        // The pupil may have gone on to another learner (File > New, File > Open) while the grade
        // dialog was open, and the walk may find no other question: then there is none to run, and
        // the script in hand (a learning point's, perhaps) is not run as a question.
        const bool goOn = s.anotherQuestion != kFalse;
        // The flag is cleared before the lookup, so one choice in the grade dialog chains at most
        // once. The walk's direction follows the toggle that was just flipped.
        s.anotherQuestion = kFalse;
        const int otherQuestion =
            goOn ? course().getDatabaseInformation(s.currentNode, 2, course().questionToggle() == 0) : 0;
        // The next question's script comes from s.currentScript and runs inside this call through
        // reset and processCommands. carriedOver is set after reset and before that run, so the
        // chained question's own endOfQuestion shows no grade dialog. The return skips the marking
        // below, because the chained run does its own.
        if (otherQuestion != 0) {
            s.currentNode = static_cast<std::int16_t>(otherQuestion);
            setScript(s.currentScript);
            reset();
            s.carriedOver = kTrue;
            processCommands();
            return;
        }
    }

    // questionDone_ keeps processCommands from finishing this question again and changes what the
    // action icon offers.
    questionDone_ = true;
    drawActionIcon();
    drawPageIcons();
    session().previousNode = session().currentNode;
    // The exam position moves on only after storeExamResult has booked the result at the old
    // position.
    if (session().runMode == 3)
        course().advanceExamPosition();
}

void QuestionEngine::scriptError(const std::string& message)
{
    // The message carries the count of script lines run so far. Halting leaves the page as drawn,
    // because processCommands runs no further lines once halted_ is set.
    services_.prompter->ask(message + " at line " + std::to_string(script_.linesRun()), PromptButtons::Ok);
    halted_ = true;
}

void QuestionEngine::textBufferFull()
{
    // Halts the script in the same way as scriptError, after telling the pupil the text buffer is
    // full.
    services_.prompter->tell(kTextBufferFull);
    halted_ = true;
}

// --- Answer blocks ---

void QuestionEngine::submit()
{
    // Ignored unless a block is open and waiting and no run is under way, so a click during a run
    // does nothing.
    if (!block_.open || !waitingForAnswer_ || engineBusy_)
        return;
    // The submit look is taken off the forward icon before the checker reads the entries. The
    // script then goes on from the line after the one that opened the block.
    submitReady_ = false;
    drawPageIcons();
    checker().submitted(*this);
    processCommands();
}

bool QuestionEngine::mayEnterAnswers() const
{
    // Entries are taken only while idle, in an open waiting block, on the last page, outside
    // hot-spot mode, and before the answer has been shown.
    return !engineBusy_ && block_.open && waitingForAnswer_ && onLastPage() && !hotSpotMode_ && !answerShown_;
}

void QuestionEngine::closeBlock()
{
    if (block_.open) {
        // The checker's marks for the block are added to the question score only when a block was
        // open. The flags below are cleared either way.
        questionScore_ += checker().closeBlock(*this);
        // The result has been shown: the block's hot spots stop being hot spots.
        hotSpotMode_ = false;
        hotSpotFieldMode_ = false;
    }
    // A "@convert" speaks for the entries of its own block only.
    keepLeadingZeros_ = false;
    block_.collectingFeedback = false;
    block_.collectionStopped = false;
    block_.open = false;
    // The next block's fields start after every field laid out so far. Example: with 3 fields on
    // the pages, the next @answer fills fields from 4. While key steps are being answered,
    // firstField stays where it is.
    if (!block_.keyStepAnswering)
        block_.firstField = layout_.fieldCount() + 1;
    block_.feedbackText.clear();
}

bool QuestionEngine::stopCollecting()
{
    // A second @feedback or @keypointfeedback while one section is being collected stops
    // collection for the rest of the block, and its own condition is not tested. Outside a section
    // this returns false, so the caller tests its condition.
    if (!block_.collectingFeedback)
        return false;
    block_.collectionStopped = true;
    return true;
}

bool QuestionEngine::answerJudged()
{
    // Used by @fbmgoto. Key-step blocks ask the checker; other blocks count as judged once any
    // feedback section has matched, whether or not it has collected text yet.
    if (block_.keyStepAnswering)
        return checker().keyStepRight(*this);
    return !block_.feedbackText.empty() || block_.collectingFeedback;
}

// --- Fields and the marker ---

void QuestionEngine::selectField(int n)
{
    // The marker is hidden first, so every refusal below leaves no marker on screen. A block has
    // no fields of its own when firstField is past fieldCount. Example: firstField 4 with 3 fields
    // gives no fields, and the call is refused unless key steps are being answered.
    markerShown_ = false;
    const bool blockHasFields = layout_.fieldCount() >= block_.firstField;
    if (renderer_->settingUpFormula() || (!blockHasFields && !block_.keyStepAnswering) || hotSpotMode_ ||
        !onLastPage() || answerShown_)
        return;
    // n <= 0 asks for the marker to be shown again on the current field, or on the last page's
    // key-step field when key steps are being answered.
    if (n <= 0 && block_.keyStepAnswering) {
        // The current answer field belongs to an earlier block, maybe of another page: the block
        // is filled in its key-step field.
        if (const int k = blockKeyStepField(); k != 0)
            showMarkerOn(layout_.keyStepField(k).rect);
        return;
    }
    // A field number that does not exist leaves currentField_ unchanged and shows no marker.
    if (n > 0) {
        if (!layout_.hasField(n))
            return;
        currentField_ = n;
    } else if (!layout_.hasField(currentField_)) {
        return;
    }
    showMarkerOn(layout_.field(currentField_).rect);
}

int QuestionEngine::blockKeyStepField() const
{
    // Returns the last page's last key-step field, or 0 when that page has none (its last number
    // is below its first, for example first 2 and last 1).
    if (!block_.keyStepAnswering)
        return 0;
    const QuestionPages::Page& last = pages_.page(pages_.lastPage());
    return last.lastKeyStepField >= last.firstKeyStepField ? last.lastKeyStepField : 0;
}

void QuestionEngine::showMarkerOn(const QuestionLayout::Rect& rect)
{
    markerRect_ = rect;
    // The rectangle drawn is one pixel wider and taller than the field's rectangle.
    ++markerRect_.right;
    ++markerRect_.bottom;
    markerShown_ = true;
}

QuestionLayout::Rect QuestionEngine::fieldMarker() const
{
    // An empty rectangle stands for no marker.
    return markerShown_ ? markerRect_ : QuestionLayout::Rect{};
}

// --- Drawing ---

void QuestionEngine::printText(const std::string& text, bool reprint) { renderer_->printText(text, reprint); }

// Draws the named picture at the graphic position. With keep, it returns the picture's number on
// the current page; otherwise, or when the name is not found, it returns 0. Hot spots store this
// number, and hotSpotAt never matches a 0.
int QuestionEngine::drawContentPicture(const std::string& name, bool keep)
{
    const QImage* picture = pictures_.picture(name);
    if (!picture)
        return 0;
    sprites_.drawSprite(surface_, *picture, graphicX_, graphicY_, 0, true);
    lastPicture_ = pictures_.size();
    return keep ? pages_.addPicture({*picture, graphicX_, graphicY_}) : 0;
}

int QuestionEngine::placePicture(const std::string& name, int x, int y)
{
    const QImage* picture = pictures_.picture(name);
    if (!picture)
        return 0;
    sprites_.drawSprite(surface_, *picture, x, y, 0, true);
    return pages_.addPicture({*picture, x, y});
}

// position is a page picture number. The graphic position moves to that picture, so a later
// @picture lands on it. The stored image is replaced so that redrawPage shows the new look.
void QuestionEngine::hsPlot(int position, const std::string& name)
{
    QuestionPages::Picture* entry = pages_.picture(position);
    const QImage* picture = pictures_.picture(name);
    if (!entry || !picture)
        return;
    graphicX_ = entry->x;
    graphicY_ = entry->y;
    // The new look replaces the old one rather than being laid over it.
    sprites_.drawSprite(surface_, *picture, entry->x, entry->y, 0, false);
    entry->image = *picture;
}

// Returns the index into hotSpots_ of the first spot on the current page whose picture contains
// the point, or -1. Right and bottom edges are outside the picture. Example: a 30x15 picture at
// (10,20) takes x 10-39 and y 20-34. Retired spots have page 0 and never match.
int QuestionEngine::hotSpotAt(int x, int y) const
{
    for (size_t k = 0; k < hotSpots_.size(); ++k) {
        const HotSpot& h = hotSpots_[k];
        if (h.page != pages_.currentPage() || h.picture < 1 ||
            h.picture > static_cast<int>(pages_.current().pictures.size()))
            continue;
        const QuestionPages::Picture& p = pages_.current().pictures[static_cast<size_t>(h.picture - 1)];
        if (x >= p.x && x < p.x + p.image.width() && y >= p.y && y < p.y + p.image.height())
            return static_cast<int>(k);
    }
    return -1;
}

// Unframed spots on the page get page 0, so hotSpotAt and the grouping in clickHotSpot pass over
// them. Framed spots keep their page, so redrawPage still draws their frames.
void QuestionEngine::retireHotSpots(int page)
{
    for (HotSpot& h : hotSpots_)
        if (h.page == page && !h.framed)
            h.page = 0;
}

void QuestionEngine::clickHotSpot(int k)
{
    // Clicks are ignored in hot-spot field mode, on framed spots, and on spots with no picture for
    // their present state (pictures[0] for state 0, pictures[1] otherwise).
    if (k < 0 || k >= static_cast<int>(hotSpots_.size()) || hotSpotFieldMode_)
        return;
    HotSpot& clicked = hotSpots_[static_cast<size_t>(k)];
    if (clicked.framed || clicked.pictures[clicked.state == 0 ? 0 : 1].empty())
        return;
    const auto redraw = [this](HotSpot& h) { hsPlot(h.picture, h.pictures[h.state == 0 ? 0 : 1]); };
    // The page's spots are grouped by multModeSize_ in the order they were added. The clicked spot
    // turns on (state -1), and every other spot in its group turns off. Example: size 3, six spots
    // on the page, a click on the fifth (position 4) gives group start 3, so positions 3-5 form
    // the group. Clicking a spot that is already on leaves it on.
    if (multModeSize_ > 0) {
        std::vector<int> onPage;
        for (size_t i = 0; i < hotSpots_.size(); ++i)
            if (hotSpots_[i].page == clicked.page)
                onPage.push_back(static_cast<int>(i));
        const auto at = std::find(onPage.begin(), onPage.end(), k) - onPage.begin();
        const auto groupStart = at / multModeSize_ * multModeSize_;
        for (auto i = groupStart; i < groupStart + multModeSize_ && i < static_cast<long>(onPage.size()); ++i) {
            HotSpot& other = hotSpots_[static_cast<size_t>(onPage[static_cast<size_t>(i)])];
            if (other.state != 0 && &other != &clicked) {
                other.state = 0;
                redraw(other);
            }
        }
        clicked.state = -1;
    } else {
        // Without groups, each click toggles the spot between 0 and -1.
        clicked.state = clicked.state == 0 ? -1 : 0;
    }
    redraw(clicked);
}

// Fills the field in its colour, frames it in black, then draws its text clipped inside the frame.
// The surface's font, colour and position are saved and put back afterwards. Number text is
// right-aligned. Other text is centred. Example: left 100, right 160 and a text width of 20 give x
// = 100 + 2 + (60 - 20) / 2 = 122.
void QuestionEngine::drawField(int n)
{
    if (!layout_.hasField(n))
        return;
    const QuestionLayout::AnswerField& f = layout_.field(n);
    const QuestionLayout::Rect& r = f.rect;
    surface_.fillBox(r.left, r.top, r.right, r.bottom, f.colour);
    surface_.box(r.left, r.top, r.right, r.bottom, VbColours::black);
    if (f.text.empty())
        return;

    const int x = surface_.currentX();
    const int y = surface_.currentY();
    const FontChoice font = surface_.font();
    const std::uint32_t colour = surface_.foreColour();
    surface_.setFont(FontChoice{});
    surface_.setForeColour(VbColours::black);
    surface_.setClip(QRect(r.left + 1, r.top + 1, r.right - r.left, r.bottom - r.top));
    if (f.type == QuestionLayout::Picture) {
        // A picture field's text is a 1-based hot spot number, and that spot's first picture is
        // drawn. A number out of range, or text that is not a number, draws nothing.
        const auto k = scriptWholeNumber(f.text);
        if (k && *k >= 1 && *k <= static_cast<int>(hotSpots_.size()))
            if (const QImage* picture = pictures_.picture(hotSpots_[static_cast<size_t>(*k - 1)].pictures[0]))
                sprites_.drawSprite(surface_, *picture, r.left + 1, r.top + 1, 0, true);
    } else if (f.type == QuestionLayout::Formula) {
        // The early return above keeps the text non-empty, so size() - 1 cannot wrap. The last
        // character is left out of what the tools draw.
        tools().drawFormula(surface_, r.left + 5, r.top + 4, f.text.substr(0, f.text.size() - 1));
    } else if (f.type == QuestionLayout::Number) {
        surface_.moveTo(r.right - renderer_->bodyTextWidth(f.text), r.top);
        surface_.print(f.text);
    } else {
        surface_.moveTo(r.left + 2 + (r.right - r.left - renderer_->bodyTextWidth(f.text)) / 2, r.top);
        surface_.print(f.text);
    }
    surface_.clearClip();
    surface_.setFont(font);
    surface_.setForeColour(colour);
    surface_.moveTo(x, y);
}

void QuestionEngine::drawKeyStepField(int n)
{
    // Key-step fields are numbered 1 to keyStepFieldCount. Their text is left-aligned three pixels
    // in, and the fore colour is not changed.
    if (n < 1 || n > layout_.keyStepFieldCount())
        return;
    const QuestionLayout::KeyStepField& f = layout_.keyStepField(n);
    const QuestionLayout::Rect& r = f.rect;
    surface_.fillBox(r.left, r.top, r.right, r.bottom, f.colour);
    surface_.box(r.left, r.top, r.right, r.bottom, VbColours::black);
    if (f.text.empty())
        return;
    const int x = surface_.currentX();
    const int y = surface_.currentY();
    const FontChoice font = surface_.font();
    surface_.setFont(FontChoice{});
    surface_.setClip(QRect(r.left + 1, r.top + 1, r.right - r.left, r.bottom - r.top));
    surface_.moveTo(r.left + 3, r.top);
    surface_.print(f.text);
    surface_.clearClip();
    surface_.setFont(font);
    surface_.moveTo(x, y);
}

void QuestionEngine::redrawPage()
{
    // Rebuilds the current page from stored state in drawing order: pictures, then reprinted text,
    // answer fields, key-step fields, hot-spot frames one pixel outside each frame, box lines, and
    // icons. The text position is put back, so a script still running goes on where it was.
    const int x = surface_.currentX();
    const int y = surface_.currentY();
    surface_.wipe();
    const QuestionPages::Page& page = pages_.current();
    for (const QuestionPages::Picture& p : page.pictures)
        sprites_.drawSprite(surface_, p.image, p.x, p.y, 0, true);
    renderer_->printText({}, true);
    for (int n = page.firstField; n <= page.lastField; ++n)
        drawField(n);
    for (int n = page.firstKeyStepField; n <= page.lastKeyStepField; ++n)
        drawKeyStepField(n);
    for (const HotSpot& h : hotSpots_)
        if (h.framed && h.page == pages_.currentPage())
            surface_.box(h.frame.left - 1, h.frame.top - 1, h.frame.right + 1, h.frame.bottom + 1, VbColours::black);
    for (const QuestionPages::BoxLine& l : page.boxLines)
        surface_.line(l.x1, l.y1, l.x2, l.y2, VbColours::black);
    drawPageIcons();
    drawActionIcon();
    surface_.moveTo(x, y);
}

void QuestionEngine::drawPageIcons()
{
    // Back is grey on page 1. Forward is active while later pages exist, shows the submit look on
    // the last page while submitReady_ is set, and is grey otherwise.
    icons_.drawBack(surface_, pages_.currentPage() == 1 ? QuestionIcons::PageLook::Grey : QuestionIcons::PageLook::Active);
    QuestionIcons::PageLook forward = QuestionIcons::PageLook::Grey;
    if (!onLastPage())
        forward = QuestionIcons::PageLook::Active;
    else if (submitReady_)
        forward = QuestionIcons::PageLook::Submit;
    icons_.drawForward(surface_, forward);
}

ActionLook QuestionEngine::actionLook()
{
    ActionSituation situation;
    situation.floating = !docked_;
    situation.runMode = session().runMode;
    situation.done = questionDone_;
    situation.learningPointShowing = runControl().learningPointShowing();
    // Passed as a callable, so the course walk in isLastInRun runs only if chooseActionLook calls
    // it.
    situation.isLast = [this] { return isLastInRun(); };
    return chooseActionLook(situation);
}

void QuestionEngine::drawActionIcon(bool pressed)
{
    const ActionLook look = actionLook();
    // Records whether the icon now offers the menu, for the code that handles a click on it.
    actionMeansMenu_ = look == ActionLook::Menu;
    icons_.drawAction(surface_, look, pressed);
}

bool QuestionEngine::isLastInRun()
{
    if (session().runMode == 3)
        return course().examPosition() >= 16; // after the 16th is booked the position reads 17
    // Looking ahead must not move the run: the walk position is put aside around the lookup.
    course().saveSearches();
    const int next = course().getDatabaseInformation(session().currentNode, 3, false);
    course().restoreSearches();
    return next == 0;
}

void QuestionEngine::actionIconClicked()
{
    if (questionDone_) {
        runControl().closeGeneralUtils();
        // A finished question hands over to executeProgram with "Q". An unfinished one asks for
        // its learning point.
        runControl().executeProgram("Q");
    } else {
        dialogs().requestLearningPoint(*this);
    }
    drawActionIcon();
}

// --- Pages ---

void QuestionEngine::showPreviousPage()
{
    // There is nothing before page 1.
    if (pages_.currentPage() <= 1)
        return;
    // Leaving the last page saves the text position, so showNextPage can put it back on the way
    // in.
    if (onLastPage()) {
        leftPageX_ = surface_.currentX();
        leftPageY_ = surface_.currentY();
    }
    markerShown_ = false;
    pages_.show(pages_.currentPage() - 1);
    redrawPage();
}

void QuestionEngine::showNextPage()
{
    if (onLastPage())
        return;
    pages_.show(pages_.currentPage() + 1);
    redrawPage();
    // Back on the last page, the text position is put back and the marker shown again through
    // selectField(0).
    if (onLastPage()) {
        moveText(leftPageX_, leftPageY_);
        selectField(0);
    }
}

void QuestionEngine::moveText(int x, int y)
{
    surface_.moveTo(x, y);
    // The renderer's line start moves too, so wrapped lines begin at the new x.
    renderer_->setLineStartX(x);
}

// --- Commands ---

const std::unordered_map<std::string, QuestionEngine::Handler>& QuestionEngine::commandTable()
{
    // Built once. Its keys are lower case because runLine lower-cases the keyword before the
    // lookup. "label" runs a handler that does nothing.
    static const std::unordered_map<std::string, Handler> table{
        {"newpage", &QuestionEngine::cmdNewPage},
        {"boxline", &QuestionEngine::cmdBoxLine},
        {"inputwidth", &QuestionEngine::cmdInputWidth},
        {"at", &QuestionEngine::cmdAt},
        {"atgraphic", &QuestionEngine::cmdAtGraphic},
        {"multmode", &QuestionEngine::cmdMultMode},
        {"textgap", &QuestionEngine::cmdTextGap},
        {"picture", &QuestionEngine::cmdPicture},
        {"specialpicture", &QuestionEngine::cmdSpecialPicture},
        {"loop", &QuestionEngine::cmdLoop},
        {"endloop", &QuestionEngine::cmdEndLoop},
        {"hspicture", &QuestionEngine::cmdHsPicture},
        {"convert", &QuestionEngine::cmdConvert},
        {"disablecalculator", &QuestionEngine::cmdDisableCalculator},
        {"question", &QuestionEngine::cmdQuestion},
        {"markpos", &QuestionEngine::cmdMarkPos},
        {"striptrailingzeros", &QuestionEngine::cmdStripTrailingZeros},
        {"gopos", &QuestionEngine::cmdGoPos},
        {"keypointanswer", &QuestionEngine::cmdKeyPointAnswer},
        {"cells", &QuestionEngine::cmdCells},
        {"answer", &QuestionEngine::cmdAnswer},
        {"label", &QuestionEngine::cmdLabel},
        {"goto", &QuestionEngine::cmdGoto},
        {"fbmgoto", &QuestionEngine::cmdFbmGoto},
        {"keypointfeedback", &QuestionEngine::cmdKeyPointFeedback},
        {"check", &QuestionEngine::cmdCheck},
        {"feedback", &QuestionEngine::cmdFeedback},
        {"feedbackc", &QuestionEngine::cmdFeedbackC},
        {"weightingscore", &QuestionEngine::cmdWeightingScore},
    };
    return table;
}

namespace {
// One coordinate of "@at" and "@atgraphic": empty keeps it, "+n"/"-n" moves it, "n" sets it.
// A coordinate that is not a number also keeps it.
int movedCoordinate(const std::string& argument, int current)
{
    // Example with current 50: "+10" gives 60, "-10" gives 40, and "10" gives 10.
    const auto value = scriptWholeNumber(argument);
    if (!value)
        return current;
    if (argument.front() == '+' || argument.front() == '-')
        return current + *value;
    return *value;
}

bool checkedPosition(const ScriptWords& w, std::string* error)
{
    // The error is set only when neither coordinate is a number, or when the count is not 2. So
    // "@at 5" gives "Required 2 args.", while a single number beside an empty coordinate passes.
    const bool xNumber = scriptNumber(w.arg(1)).has_value();
    const bool yNumber = scriptNumber(w.arg(2)).has_value();
    if (!xNumber && !yNumber)
        *error = "Not a number. " + w.arg(1) + "," + w.arg(2);
    else if (w.count != 2)
        *error = "Required 2 args.";
    return error->empty();
}
} // namespace

void QuestionEngine::cmdNewPage(const ScriptWords&)
{
    // A page break always closes the open block, which books its marks first. The new page's first
    // field and key-step field numbers follow those already laid out.
    closeBlock();
    if (!pages_.startNewPage(layout_.fieldCount() + 1, layout_.keyStepFieldCount() + 1))
        return;   // the last page a question can have goes on taking text
    markerShown_ = false;
    // The new page starts on a blank surface, keeping the current text position.
    surface_.wipe();
    // The wipe took the action icon with it; the pupil needs it on every page.
    drawActionIcon();
}

void QuestionEngine::cmdBoxLine(const ScriptWords& w)
{
    // Arguments 2 and 3 are field numbers relative to the block, where 1 is its first field.
    // Example: with firstField 4, "@boxline below,1,3" runs from field 4 to field 6, two pixels
    // under their bottoms.
    const auto n = scriptWholeNumber(w.arg(2));
    const auto m = scriptWholeNumber(w.arg(3));
    if (!n || !m)
        return;
    const int first = block_.firstField + *n - 1;
    if (!layout_.hasField(first))
        return;
    const bool above = cp1252Lower(w.arg(1)) == "above";
    const auto edge = [above](const QuestionLayout::Rect& r) { return above ? r.top - 2 : r.bottom + 2; };
    const QuestionLayout::Rect& start = layout_.field(first).rect;
    QuestionPages::BoxLine line{start.left - 1, edge(start), 0, 0};
    // A negative last argument draws a level line |m| pixels long from the field's left edge.
    // Example: left 100 and m -50 run from x 99 to x 151.
    if (*m >= 0) {
        const int last = block_.firstField + *m - 1;
        if (!layout_.hasField(last))
            return;
        line.x2 = layout_.field(last).rect.right + 1;
        line.y2 = edge(layout_.field(last).rect);
    } else {
        line.x2 = start.left + std::abs(*m) + 1;
        line.y2 = line.y1;
    }
    surface_.line(line.x1, line.y1, line.x2, line.y2, VbColours::black);
    // Kept on the page so redrawPage draws it again.
    pages_.current().boxLines.push_back(line);
}

void QuestionEngine::cmdInputWidth(const ScriptWords& w)
{
    // Input that is not a whole number leaves the width unchanged.
    if (const auto width = scriptWholeNumber(w.arg(1)))
        inputWidth_ = *width;
}

void QuestionEngine::cmdAt(const ScriptWords& w)
{
    std::string error;
    if (!checkedPosition(w, &error)) {
        scriptError(error);
        return;
    }
    moveText(movedCoordinate(w.arg(1), surface_.currentX()), movedCoordinate(w.arg(2), surface_.currentY()));
}

void QuestionEngine::cmdAtGraphic(const ScriptWords& w)
{
    std::string error;
    if (!checkedPosition(w, &error)) {
        scriptError(error);
        return;
    }
    // The graphic position is where pictures and hot spots are drawn; the text position stays put.
    graphicX_ = movedCoordinate(w.arg(1), graphicX_);
    graphicY_ = movedCoordinate(w.arg(2), graphicY_);
}

void QuestionEngine::cmdMultMode(const ScriptWords& w)
{
    if (const auto n = scriptWholeNumber(w.arg(1)))
        multModeSize_ = std::max(*n, 0);
}

void QuestionEngine::cmdTextGap(const ScriptWords& w)
{
    if (const auto gap = scriptWholeNumber(w.arg(1))) {
        textGap_ = *gap;
        renderer_->setLineGap(textGap_);
    }
}

void QuestionEngine::cmdPicture(const ScriptWords& w) { drawContentPicture(w.arg(1), true); }

void QuestionEngine::cmdSpecialPicture(const ScriptWords& w)
{
    // Odd-numbered calls draw the picture and remember its page number. Even-numbered calls draw
    // at the graphic position and replace the remembered picture's image, drawing it again at its
    // own place. When pages_.picture finds no entry, only the draw at the graphic position
    // happens.
    ++specialPictureCount_;
    if (specialPictureCount_ % 2 == 1) {
        specialPictureIndex_ = drawContentPicture(w.arg(1), true);
        return;
    }
    const QImage* picture = pictures_.picture(w.arg(1));
    if (!picture)
        return;
    sprites_.drawSprite(surface_, *picture, graphicX_, graphicY_, 0, true);
    if (QuestionPages::Picture* entry = pages_.picture(specialPictureIndex_)) {
        entry->image = *picture;
        sprites_.drawSprite(surface_, *picture, entry->x, entry->y, 0, true);
    }
}

void QuestionEngine::cmdLoop(const ScriptWords& w)
{
    // A count that is not a whole number opens no loop.
    if (const auto n = scriptWholeNumber(w.arg(1)))
        script_.pushLoop(*n);
}

void QuestionEngine::cmdEndLoop(const ScriptWords&)
{
    // An unmatched @endloop only tells the pupil; unlike scriptError, it does not halt the script.
    if (script_.endLoop() == QuestionScript::LoopEnd::NoLoop)
        services_.prompter->tell(kEndLoopWithoutLoop);
}

void QuestionEngine::cmdHsPicture(const ScriptWords& w)
{
    // A hot spot ends key-step answering for the block. The text position is read here and put
    // back at the end, after all the drawing.
    block_.keyStepAnswering = false;
    const int x = surface_.currentX();
    const int y = surface_.currentY();
    // Spots past kMaxHotSpots are dropped without a message.
    if (static_cast<int>(hotSpots_.size()) >= kMaxHotSpots)
        return;
    HotSpot spot;
    for (int i = 0; i < 4; ++i)
        spot.pictures[static_cast<size_t>(i)] = w.arg(i + 1);
    // A spot with no second picture turns on field mode. Field mode then holds for every later
    // spot until closeBlock, so those spots are framed too.
    if (spot.pictures[1].empty())
        hotSpotFieldMode_ = true;
    spot.framed = hotSpotFieldMode_;
    spot.page = pages_.currentPage();
    spot.picture = drawContentPicture(spot.pictures[0], true);
    if (spot.framed) {
        const QImage* picture = pictures_.picture(spot.pictures[0]);
        const int width = picture ? picture->width() : 0;
        const int height = picture ? picture->height() : 0;
        // The frame sits one pixel around the picture. Example: graphic (40,60) and a 20x10
        // picture give (39,59)-(60,70). The white fill covers the picture just drawn, so it is
        // drawn again on top.
        spot.frame = {graphicX_ - 1, graphicY_ - 1, graphicX_ + width, graphicY_ + height};
        surface_.fillBox(spot.frame.left, spot.frame.top, spot.frame.right, spot.frame.bottom, VbColours::white);
        surface_.box(spot.frame.left, spot.frame.top, spot.frame.right, spot.frame.bottom, VbColours::black);
        if (picture)
            sprites_.drawSprite(surface_, *picture, graphicX_, graphicY_, 0, true);
    }
    hotSpots_.push_back(spot);
    // Hot-spot mode keeps answer fields shut (mayEnterAnswers, selectField) until closeBlock.
    hotSpotMode_ = true;
    markerShown_ = false;
    surface_.moveTo(x, y);
}

void QuestionEngine::cmdConvert(const ScriptWords& w)
{
    checker().convert(*this, w.arg(1), w.arg(2));
    // Holds until closeBlock, so it applies to the entries of this block only.
    keepLeadingZeros_ = true;
}

void QuestionEngine::cmdDisableCalculator(const ScriptWords& w)
{
    // Only "true", in any case, disables the calculator; anything else enables it.
    calculatorDisabled_ = cp1252Lower(w.arg(1)) == "true";
}

void QuestionEngine::cmdQuestion(const ScriptWords&)
{
    closeBlock();
    // A formula field still open when a question ends is wiped out of the tools.
    if (session().formulaFieldActive) {
        tools().wipeOut();
        session().formulaFieldActive = kFalse;
    }
}

void QuestionEngine::cmdMarkPos(const ScriptWords& w)
{
    const auto n = scriptWholeNumber(w.arg(1));
    // Slots run from 0 to kMarks - 1. Other slot numbers are ignored, as by @gopos. After reset,
    // every mark is (0,0).
    if (!n || *n < 0 || *n >= kMarks)
        return;
    markX_[static_cast<size_t>(*n)] = surface_.currentX();
    markY_[static_cast<size_t>(*n)] = surface_.currentY();
}

void QuestionEngine::cmdStripTrailingZeros(const ScriptWords& w)
{
    // Only "false", in any case, turns stripping off.
    stripTrailingZeros_ = cp1252Lower(w.arg(1)) != "false";
}

void QuestionEngine::cmdGoPos(const ScriptWords& w)
{
    const auto n = scriptWholeNumber(w.arg(1));
    if (!n || *n < 0 || *n >= kMarks)
        return;
    moveText(markX_[static_cast<size_t>(*n)], markY_[static_cast<size_t>(*n)]);
}

void QuestionEngine::cmdCells(const ScriptWords& w)
{
    const auto count = scriptWholeNumber(w.arg(1));
    if (!count)
        return;
    const auto x = scriptNumber(w.arg(2));
    // A nonzero second number gives half the count rounded to nearest, ties to even under the
    // default rounding mode. Example: 5 gives 2 and 7 gives 4.
    const int relation = x && *x != 0 ? static_cast<int>(std::nearbyint(*count / 2.0)) : 0;
    tools().setCellCount(*count, relation, w.count == 2);
}

void QuestionEngine::cmdAnswer(const ScriptWords& w)
{
    block_.expected.clear();
    // The first argument holds the marks and the rest are expected answers for the block's fields
    // in order, at most kMaxExpected. Example: "@answer 2,3.5,x" expects "3.5" in field
    // firstField, written with the pupil's decimal separator unless that field takes letters, and
    // "x" in the next field.
    for (int i = 2; i <= w.count && i - 1 <= AnswerBlock::kMaxExpected; ++i) {
        // Numbers are typed with the pupil's separator; a tile is dragged as it is printed, point
        // and all, so a field compared as text keeps its expected answer as written.
        const int field = block_.firstField + i - 2;
        // The fieldCount test keeps layout_.field from being asked about a field not yet laid out.
        // In hot-spot mode every answer goes through the locale form.
        const bool comparedAsText = !hotSpotMode_ && field <= layout_.fieldCount() &&
                                    layout_.field(field).type == QuestionLayout::Letter;
        block_.expected.push_back(comparedAsText ? w.arg(i)
                                                 : AnswerText::expectedInLocale(w.arg(i), session().decimalSeparator));
    }
    block_.answerMarks = w.arg(1);
    block_.answerCount = std::max(w.count - 1, 0);
    block_.feedbackText.clear();
    // The first answer line of a block opens it and waits. A later one in the open block has the
    // checker prepare its entries, unless a feedback section is being collected.
    if (!block_.open) {
        block_.open = true;
        waitingForAnswer_ = true;
        submitReady_ = true;
        drawPageIcons();
    } else if (!block_.collectingFeedback) {
        checker().prepareEntries(*this);
    }
}

void QuestionEngine::cmdKeyPointAnswer(const ScriptWords& w)
{
    block_.feedbackText.clear();
    block_.answerMarks = w.arg(1);
    // A key-step answer has one expected value, its second argument, while answerCount still
    // counts every argument after the first.
    block_.expected.assign(1, w.arg(2));
    block_.answerCount = std::max(w.count - 1, 0);
    if (!block_.open) {
        block_.open = true;
        waitingForAnswer_ = true;
        submitReady_ = true;
        drawPageIcons();
    } else {
        // Unlike cmdAnswer, entries are prepared here even while feedback is being collected.
        checker().prepareEntries(*this);
    }
}

void QuestionEngine::cmdLabel(const ScriptWords&) {}

void QuestionEngine::cmdGoto(const ScriptWords& w)
{
    const std::string name = w.arg(1);
    // An unknown label only tells the pupil; the script goes on from the next line.
    if (!script_.gotoLabel(name))
        services_.prompter->tell("Label " + name + " Does not exists!");
}

void QuestionEngine::cmdFbmGoto(const ScriptWords& w)
{
    // Jumps only once the block's answer has been judged (see answerJudged).
    if (answerJudged())
        cmdGoto(w);
}

void QuestionEngine::cmdKeyPointFeedback(const ScriptWords& w)
{
    if (stopCollecting())
        return;
    if (checker().keyStepFeedbackApplies(*this, w))
        block_.collectingFeedback = true;
}

void QuestionEngine::cmdCheck(const ScriptWords& w)
{
    // Clamped to 0..kMaxFields, so a larger count cannot reach past the last field.
    if (const auto n = scriptWholeNumber(w.arg(1)))
        block_.answerCount = std::clamp(*n, 0, QuestionLayout::kMaxFields);
}

void QuestionEngine::cmdFeedback(const ScriptWords& w)
{
    if (stopCollecting())
        return;
    if (checker().feedbackApplies(*this, w))
        block_.collectingFeedback = true;
}

void QuestionEngine::cmdFeedbackC(const ScriptWords& w)
{
    // Adds text only inside a feedback section still being collected, and only when the checker's
    // condition holds. The arguments after the first are joined again with commas. Example:
    // "@feedbackc c,a,b" adds "a,b".
    if (!block_.collectingFeedback || block_.collectionStopped || !checker().conditionalFeedbackApplies(*this, w))
        return;
    std::string text;
    for (int i = 2; i <= w.count; ++i)
        text += (i > 2 ? "," : "") + w.arg(i);
    if (!block_.feedbackText.empty())
        block_.feedbackText += '\r';
    block_.feedbackText += text;
}

void QuestionEngine::cmdWeightingScore(const ScriptWords& w)
{
    // Each value is kept as it was when its argument cannot be read. The tier weight is read for
    // the session's tier.
    if (const auto score = scriptWholeNumber(w.arg(1)))
        weightScore_ = *score;
    if (const auto weight = TierWeight::read(w, session().tier))
        tierWeight_ = *weight;
}
