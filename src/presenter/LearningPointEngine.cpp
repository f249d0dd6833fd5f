/*
 * Runs a learning-point script in timed batches onto a fixed-size page surface. reset() clears all
 * state, draws the background, panel and tutor, and starts a one-shot timer. When the timer fires,
 * processCommands() reads lines separated by '\r' and sends each one to the renderer or the
 * command set, until a line calls hold(), an error halts the run, or the script ends. Timers and
 * the end handlers for the tutor's animation and for speech restart the run. Key points save their
 * records and pictures, so the panel buttons and the key-step menu can show them again. A clicked
 * hot spot saves the run's state in interrupted_ and finishHotSpot() puts it back.
 */
#include "presenter/LearningPointEngine.h"
#include "core/MediaVolume.h"
#include <algorithm>
#include "core/SessionState.h"
#include "course/Cp1252Case.h"
#include "course/ScriptWords.h"
#include "platform/Prompter.h"
#include "platform/graphics/BmpReader.h"
#include "platform/graphics/ProgramFonts.h"
#include "presenter/CourseLinks.h"
#include "presenter/KeyStepMenuPort.h"
#include "presenter/KeyStepTitle.h"
#include "presenter/LpPrintout.h"
#include "presenter/PageClickPort.h"
#include "presenter/RunControl.h"
#include "presenter/TimedTutorStage.h"
#include "presenter/TutorStage.h"

namespace {
constexpr int kBackgroundText = 185;
} // namespace

LearningPointEngine::LearningPointEngine(const Services& services, Hooks hooks, bool courseWindow)
    : services_(services)
    , hooks_(hooks)
    , courseWindow_(courseWindow)
    , tutor_(hooks.tutor)
    , state_(session())
    , sprites_(*services.prompter, mask_)
    , renderer_(surface_, *services.prompter)
    , pictures_(services.mediaVolume, sprites_)
    , speech_(services.audio, services.media)
    , commands_(*this)
{
    // When no tutor stage is supplied, the engine creates and owns a timed stage. tutor_ is never
    // null after this line.
    if (!tutor_) {
        ownTutor_ = std::make_unique<TimedTutorStage>(*services_.scheduler);
        tutor_ = ownTutor_.get();
    }
    tutor_->attachPage(surface_, sprites_, [this] { refresh(); });
    tutor_->setAnimationEndedHandler([this] { animationEnded(); });
    speech_.setEndedHandler([this] { speechEnded(); });
    renderer_.setKeyPointAreaWiper([this] { wipeKeyPointArea(); });
    // A title number of 9999 or more is built from the words of the current script line, from the
    // second word on. A lower number is looked up in the course, and gives an empty title when
    // there is no course.
    renderer_.setKeyStepTitles([this](int n) -> std::string {
        if (n >= 9999) {
            std::vector<std::string> rest;
            for (int i = 2; i <= scriptWords().count; ++i)
                rest.push_back(scriptWords().arg(i));
            return keyStepTitle(n, {}, rest);
        }
        return hooks_.course ? hooks_.course->keyStepTitle(n) : std::string();
    });
    panel_.loadPictures(sprites_);
}

// The handlers set in the constructor capture this. They are cleared, and the timer and speech are
// stopped, so that none of them can call into the destroyed engine.
LearningPointEngine::~LearningPointEngine()
{
    switchProcessorOff();
    tutor_->setAnimationEndedHandler({});
    speech_.setEndedHandler({});
    speech_.stop();
}

// ---------------------------------------------------------------------------------------------
// Operations

void LearningPointEngine::setScript(const std::string& script) { script_ = script; }

// Must run before each run of the script. It clears the hot spots, key points, pictures and
// see-also list, and sets the position back to the first line.
void LearningPointEngine::reset()
{
    leaving_ = false;
    hotSpots_.clear();
    hotSpotRepeat_ = false;
    hotSpotPending_ = false;
    hotSpotDone_ = false;
    inHotSpot_ = false;
    commands_.reset();
    keyPoints_.clear();
    currentKeyPoint_ = 0;
    keyPointAreaX_ = 0;
    keyPointAreaY_ = 0;
    fixedPictureCount_ = 0;
    areaWiped_ = false;
    renderer_.reset();
    renderer_.setCurrentKeyPoint(0);
    speech_.reset();
    speech_.stop();
    pictures_.clear();
    seeAlso_.clear();
    // The tutor is reset for the course's subject area, or for area 1 when there is no course.
    tutor_->reset(hooks_.course ? hooks_.course->subjectArea() : 1);

    drawBackGround();
    surface_.wipe();
    surface_.setFont(FontChoice{});
    surface_.setForeColour(VbColours::black);
    surface_.moveTo(0, 0);
    renderer_.setLineStartX(0);

    scriptRemains_ = true;
    promptReached_ = false;
    skipToPrompt_ = false;
    scriptPos_ = 1;
    lineStart_ = 1;
    linesRun_ = 0;
    engineHalted_ = false;
    engineHold_ = false;
    keepLine_ = false;
    waitingForSound_ = false;
    waitingForAnimation_ = false;
    graphicY_ = 0;
    // When fast-forwarding, no timer is started here, so the first batch runs only when
    // processCommands is called directly.
    switchProcessorOff();
    if (state_.fastForward != kTrue)
        switchProcessorOn(1);

    // Backward and KeySteps stay off until key points exist. setDoQuestionState may then turn
    // DoQuestion off again.
    panel_.setEnabled(PanelButtons::Forward, true);
    panel_.setEnabled(PanelButtons::DoQuestion, true);
    panel_.setEnabled(PanelButtons::Backward, false);
    panel_.setEnabled(PanelButtons::KeySteps, false);
    renderer_.endMethodAndDefinition();
    setDoQuestionState();
    drawPanel();
    tutor_->drawTutor();
    refresh();
}

// Chooses the bitmap for the background and loads it only when it differs from the last one
// loaded.
void LearningPointEngine::drawBackGround()
{
    const int subject = hooks_.course ? hooks_.course->subjectArea() : 1;
    std::string file = "plnbgdlp.bmp";
    // Subjects outside 1 to 4 are clamped. For example, subject 0 takes the first file and subject
    // 7 takes the fourth.
    if (state_.backgroundColour == kTrue) {
        static const char* const bySubject[] = {"babbackl.bmp", "fibolp.bmp", "gibblp.bmp", "paslp.bmp"};
        file = bySubject[std::clamp(subject, 1, 4) - 1];
    }
    // backgroundFile_ is updated only after a successful read and decode, so a failed load is
    // tried again on the next call.
    if (file == backgroundFile_ || !services_.mediaVolume)
        return;
    const auto bytes = services_.mediaVolume->readMediaFile("mathint\\" + file, kBackgroundText, BmpReader::fileLimit());
    if (!bytes)
        return;
    const auto picture = BmpReader::read(*bytes);
    if (!picture)
        return;
    surface_.setBackground(*picture);
    backgroundFile_ = file;
}

// Runs one batch of lines. It is called by the timer, by a hot spot and by fast-forward. The
// per-batch pause flags are cleared first, so only lines run in this batch can set them.
void LearningPointEngine::processCommands()
{
    engineHold_ = false;
    keepLine_ = false;
    waitingForSound_ = false;
    waitingForAnimation_ = false;
    hotSpotPending_ = false;
    hotSpotDone_ = false;
    // A halted script runs no more lines. Its key points can still be shown.
    if (engineHalted_)
        return;
    if (script_.empty()) {
        refresh();
        return;
    }
    if (inHotSpot_ && scriptPos_ > scriptLength()) {
        // The hot spot's lines ran to the end of the script: the end belongs to the learning point.
        finishHotSpot();
        return;
    }
    if (scriptPos_ > scriptLength()) {
        endOfScript();
        return;
    }
    updateTutorPace();
    drawPanel();
    // Runs at least one line, then stops at the first hold, at a halt, or at the end of the
    // script.
    do {
        const size_t from = static_cast<size_t>(scriptPos_ - 1);
        size_t end = script_.find('\r', from);
        if (end == std::string::npos)
            end = script_.size();
        const std::string line = script_.substr(from, end - from);
        lineStart_ = scriptPos_;
        linesRun_ = static_cast<std::int16_t>(linesRun_ + 1);
        // Moves past the '\r' and the one character after it. For example, with "A\r\nB" the first
        // line ends at index 1, so scriptPos_ becomes 4, the 1-based position of "B". After "B" it
        // becomes 7, which is past the length of 4.
        scriptPos_ = static_cast<int>(end) + 3;
        runLine(line);
    } while (!engineHold_ && !engineHalted_ && scriptPos_ <= scriptLength());

    // hold(false) rewinds to the held line's start and takes back its count. The line then runs
    // again when the run resumes, and error line numbers stay right. hold(true) resumes after the
    // line.
    if (engineHold_ && !keepLine_) {
        scriptPos_ = lineStart_;
        linesRun_ = static_cast<std::int16_t>(linesRun_ - 1);
    }
    // Animations queued by the batch's commands start together once the batch is over.
    tutor_->startQueued();
    refresh();
    if (inHotSpot_) {
        // Paused inside the hot spot, its own lines go on when the pause ends; once they are done
        // the learning point is back where the hot spot found it, whatever it was doing.
        if (hotSpotDone_ || engineHalted_ || scriptPos_ > scriptLength())
            finishHotSpot();
        if (engineHalted_)
            haltedByError();
        return;
    }
    if (engineHalted_) {
        haltedByError();
        return;
    }
    if (engineHold_ || scriptPos_ <= scriptLength())
        return;
    // The last line has run: the end is handled once the tutor and the speech are done.
    if (state_.fastForward == kTrue) {
        while (state_.fastForward == kTrue && !engineHalted_)
            processCommands();
        return;
    }
    // Reaching the prompt waits for the tutor and the speech. Their end handlers restart the
    // timer, and the next batch then reaches endOfScript.
    if (waitForBoth())
        return;
    switchProcessorOn(1);
}

void LearningPointEngine::runLine(const std::string& line)
{
    // Empty lines and lines that begin with an apostrophe are skipped. They still count in
    // linesRun_.
    if (line.empty() || line.front() == '\'')
        return;
    if (line.front() == '@') {
        splitScriptLine(line);
        if (!commands_.run(line))
            reportError(kUnknownCommand + scriptWords().keyword);
        return;
    }
    textLine(line);
}

void LearningPointEngine::textLine(const std::string& line)
{
    // A hot spot clicked a second time runs only its commands. Its text is already on the page.
    if (hotSpotRepeat_)
        return;
    const int x = surface_.currentX();
    const int y = surface_.currentY();
    renderer_.printText(line);
    // The area runs from the pen position before the text to the pen position after it, plus 14
    // pixels down. For example, (10,20) to (80,20) gives the area from (10,20) to (80,34).
    if (hotSpotPending_)
        defineHotSpot(QRect(QPoint(x, y), QPoint(surface_.currentX(), surface_.currentY() + 14)));
}

void LearningPointEngine::defineHotSpot(const QRect& area)
{
    hotSpotPending_ = false;
    HotSpot spot;
    spot.area = area;
    // The spot belongs to the key point being drawn, which is the last one added. Its lines start
    // on the line after the text.
    spot.keyPoint = keyPoints_.count();
    spot.start = scriptPos_;
    hotSpots_.add(spot); // beyond the table the line stays, but does not react to clicks

    // The hot spot's own lines run only when it is clicked: pass over them, the closing
    // @hotSpotEnd and the one line after it.
    int linesAfterEnd = -1;
    // linesAfterEnd is -1 until @hotspotend is found, then 1, then 0 after one more line, which
    // stops the loop. Skipped lines are still counted in linesRun_, so later error line numbers
    // match the script.
    while (scriptPos_ <= scriptLength() && linesAfterEnd != 0) {
        const size_t from = static_cast<size_t>(scriptPos_ - 1);
        size_t end = script_.find('\r', from);
        if (end == std::string::npos)
            end = script_.size();
        const std::string line = script_.substr(from, end - from);
        linesRun_ = static_cast<std::int16_t>(linesRun_ + 1);
        scriptPos_ = static_cast<int>(end) + 3;
        if (linesAfterEnd > 0) {
            --linesAfterEnd;
        } else if (!line.empty() && line.front() == '@') {
            ScriptWords words;
            splitScriptLine(line, ",", words);
            if (equalsIgnoringCase(words.keyword, "hotspotend"))
                linesAfterEnd = 1;
        }
    }
    // A missing end is reported, but the run is not halted. The position is left at the end of the
    // script.
    if (linesAfterEnd < 0)
        services_.prompter->tell(std::string(LpCommandSet::kMissingHotSpotEnd) + "hotspotend");
}

// The script is finished: the last key point is saved, and the panel allows only stepping back and
// the key-step menu.
void LearningPointEngine::endOfScript()
{
    scriptRemains_ = false;
    saveKeyPoint();
    promptReached_ = true;
    panel_.setEnabled(PanelButtons::Forward, false);
    panel_.setEnabled(PanelButtons::Backward, currentKeyPoint_ > 1);
    panel_.setEnabled(PanelButtons::KeySteps, keyPoints_.count() > 0);
    setDoQuestionState();
    drawPanel();
    if (state_.fastForward == kTrue)
        fastForwardFinished();
    refresh();
    pupilsTurn();
    state_.dataDirty = kTrue;
    // Subtracting in 32 bits and reading the result as signed stays right across the tick
    // counter's wraparound. For example, a due time of 0xFFFFFFF0 and a tick of 5 give 21, so the
    // break is overdue.
    const auto overdue = static_cast<std::int32_t>(services_.scheduler->tick() - state_.breakDueAt);
    if (overdue > 0 && hooks_.run)
        hooks_.run->takeABreak();
}

// Fast-forward ends at the end of the script. The tutor goes back to its normal pace and is drawn
// still in a cleared box.
void LearningPointEngine::fastForwardFinished()
{
    state_.fastForward = kFalse;
    updateTutorPace();
    tutor_->clearTutorBox();
    tutor_->drawStill();
}

// linesRun_ counts the line being run, so it is that line's number. Setting the halt flag stops
// the batch loop in processCommands.
void LearningPointEngine::reportError(const std::string& message)
{
    services_.prompter->tell(message + " at line " + std::to_string(linesRun_));
    engineHalted_ = true;
}

void LearningPointEngine::haltedByError()
{
    switchProcessorOff();
    skipToPrompt_ = false;
    updateTutorPace();
    if (keyPoints_.valid(currentKeyPoint_))
        saveKeyPoint();
    // The key point that stopped counts as reached: the pupil can step back from it and choose
    // any key point drawn so far, but nothing lies beyond it.
    promptReached_ = true;
    // After an error, Forward only steps to key points that are already saved. It never runs more
    // of the script.
    panel_.setEnabled(PanelButtons::Forward, currentKeyPoint_ < keyPoints_.count());
    panel_.setEnabled(PanelButtons::Backward, currentKeyPoint_ > 1);
    panel_.setEnabled(PanelButtons::KeySteps, keyPoints_.count() > 0);
    setDoQuestionState();
    drawPanel();
    refresh();
    pupilsTurn();
}

// ---------------------------------------------------------------------------------------------
// Pauses

void LearningPointEngine::hold(bool keepLine)
{
    engineHold_ = true;
    keepLine_ = keepLine;
}

// processor_ is cleared when the timer fires. The scheduler is also asked, so a timer that has
// ended counts as off.
bool LearningPointEngine::processorOn() const
{
    return processor_ != 0 && services_.scheduler->isActive(processor_);
}

// Any earlier timer is stopped first, so at most one batch is ever pending. processorDueAt_ lets a
// hot spot work out how much time was left.
void LearningPointEngine::switchProcessorOn(int intervalMs)
{
    switchProcessorOff();
    processorDueAt_ = services_.scheduler->tick() + static_cast<std::uint32_t>(intervalMs);
    // processor_ is cleared before the batch runs, so processCommands can start a fresh timer from
    // inside the callback.
    processor_ = services_.scheduler->start(intervalMs, false, [this] {
        processor_ = 0;
        processCommands();
    });
}

void LearningPointEngine::switchProcessorOff()
{
    if (processor_ != 0)
        services_.scheduler->stop(processor_);
    processor_ = 0;
}

// The tutor animates instantly while skipping to the prompt, while fast-forwarding, or when the
// tutor is turned off.
void LearningPointEngine::updateTutorPace()
{
    tutor_->setInstant(skipToPrompt_ || state_.fastForward == kTrue || state_.useTutor != kTrue);
}

// With the tutor turned off, the engine never waits for animation. A wait resumes after the
// current line.
bool LearningPointEngine::waitForAnimation()
{
    if (state_.useTutor != kTrue)
        return false;
    waitingForAnimation_ = tutor_->busy();
    if (waitingForAnimation_)
        hold(true);
    return waitingForAnimation_;
}

bool LearningPointEngine::waitForBoth()
{
    const bool held = waitForAnimation();
    // waitingForSound_ is set even when the animation already holds the run. Each end handler then
    // restarts the run only when the other cause of the wait is over too.
    waitingForSound_ = speech_.playing();
    if (!held && speech_.playing())
        hold(true);
    return engineHold_;
}

// The run restarts only if it was waiting for the animation, the speech no longer holds it, and no
// timer is already pending.
void LearningPointEngine::animationEnded()
{
    const bool speechHolds = speech_.playing() && waitingForSound_;
    if (!speechHolds && !processorOn() && waitingForAnimation_)
        switchProcessorOn(1);
}

void LearningPointEngine::speechEnded()
{
    tutor_->setTalking(false);
    // After returnToMenu, an end of speech stops the timer instead of carrying on with the script.
    if (leaving_) {
        switchProcessorOff();
        return;
    }
    const bool animationHolds = tutor_->busy() && waitingForAnimation_;
    if (!animationHolds && !processorOn() && waitingForSound_)
        switchProcessorOn(1);
}

void LearningPointEngine::playWav(const std::string& name, bool storeIt)
{
    // A stored sound is kept under the current key point and speaker for replay. In fast modes or
    // while skipping, it is stored but not played.
    if (storeIt) {
        speech_.store(currentKeyPoint_, tutor_->speaker(), name);
        if (state_.fastEngine == kTrue || skipToPrompt_ || state_.fastForward == kTrue)
            return;
    }
    if (state_.playSound != kTrue)
        return;
    if (speech_.play(name))
        tutor_->setTalking(true);
}

// Speaker 1 is tested first, so a point inside both areas counts as speaker 1.
int LearningPointEngine::speakerAt(int x, int y) const
{
    for (int speaker = 1; speaker <= 2; ++speaker)
        if (tutor_->speakerArea(speaker).contains(x, y))
            return speaker;
    return 0;
}

// A click on a speaker first makes that speaker the one to replay. Nothing plays while speech is
// already playing.
void LearningPointEngine::replaySound(int speaker)
{
    if (speaker != 0)
        setReplaySpeaker(speaker);
    if (state_.playSound != kTrue || speech_.playing())
        return;
    if (speech_.replay(currentKeyPoint_, replaySpeaker_))
        tutor_->setTalking(true);
}

void LearningPointEngine::showTutor()
{
    tutor_->drawTutor();
    refresh();
}

int LearningPointEngine::subjectArea() const { return hooks_.course ? hooks_.course->subjectArea() : 1; }

// Any running hot spot is dropped, and the flag is set before the speech is stopped.
void LearningPointEngine::returnToMenu()
{
    abandonHotSpot();
    leaving_ = true;
    speech_.stop();
}

// ---------------------------------------------------------------------------------------------
// Key points

bool LearningPointEngine::startKeyPoint(const std::string& title, int kind)
{
    // Starting a key point when the store is full halts the script.
    if (keyPoints_.full()) {
        reportError(kTooManyKeyPoints);
        return false;
    }
    // The page's text and pictures from before the first key point are fixed and survive every key
    // point change. Only the records and pictures after those fixed counts are dropped.
    if (keyPoints_.count() > 0) {
        renderer_.records().dropKeyPointRecords();
        pictures_.truncate(fixedPictureCount_);
        if (!areaWiped_)
            wipeKeyPointArea();
    } else {
        // The first key point fixes where the key point area starts, and how many records and
        // pictures belong to the whole page. For example, with 3 records and 2 pictures so far,
        // later key points truncate back to 3 and 2.
        keyPointAreaX_ = surface_.currentX();
        keyPointAreaY_ = surface_.currentY();
        renderer_.records().setFixedCount(renderer_.records().size());
        fixedPictureCount_ = pictures_.count();
    }
    areaWiped_ = false;
    renderer_.endMethodAndDefinition();
    renderer_.clearKeyWords();
    renderer_.restartHelpAndLinkWords(MarkupRenderer::kFixedWordCount);
    renderer_.moveTo(keyPointAreaX_, keyPointAreaY_);
    keyPoints_.add(title, kind);
    currentKeyPoint_ = keyPoints_.count();
    renderer_.setCurrentKeyPoint(currentKeyPoint_);
    speech_.clearKeyPoint(currentKeyPoint_);
    return true;
}

void LearningPointEngine::wipeKeyPointArea()
{
    sprites_.restoreBand(surface_, surface_.background(), 0, keyPointAreaY_);
    // A raised arm reaches above the tutor box into the band just wiped.
    tutor_->areaRestored(QRect(0, keyPointAreaY_, kWidth, SpriteDrawer::kBandLastRow + 1 - keyPointAreaY_));
    areaWiped_ = true;
}

// Saves the current key point's text records and the pictures beyond the fixed ones, so
// showKeyPoint can rebuild it.
void LearningPointEngine::saveKeyPoint()
{
    keyPoints_.save(currentKeyPoint_, renderer_.records().keyPointRecords(), pictures_.after(fixedPictureCount_));
}

void LearningPointEngine::prompt()
{
    // When fast-forwarding, a prompt saves the key point and does not pause. areaWiped_ is cleared
    // so the next key point wipes the area.
    if (state_.fastForward == kTrue) {
        saveKeyPoint();
        panel_.setEnabled(PanelButtons::Forward, scriptRemains_);
        panel_.setEnabled(PanelButtons::Backward, currentKeyPoint_ > 1);
        panel_.setEnabled(PanelButtons::KeySteps, keyPoints_.count() > 0);
        areaWiped_ = false;
        return;
    }
    // When skipping, the prompt ends the key point at once. hold(true) makes the run resume after
    // the prompt line.
    if (skipToPrompt_) {
        skipToPrompt_ = false;
        updateTutorPace();
        tutor_->drawStill();
        endKeyPoint();
        hold(true);
        return;
    }
    if (waitForBoth()) {
        keepLine_ = false; // the prompt runs again when the tutor and the speech are done
        return;
    }
    endKeyPoint();
    hold(true);
}

void LearningPointEngine::endKeyPoint()
{
    promptReached_ = true;
    saveKeyPoint();
    panel_.setEnabled(PanelButtons::Forward, scriptRemains_);
    panel_.setEnabled(PanelButtons::Backward, currentKeyPoint_ > 1);
    panel_.setEnabled(PanelButtons::KeySteps, keyPoints_.count() > 0);
    drawPanel();
    pupilsTurn();
}

void LearningPointEngine::pupilsTurn()
{
    if (pupilsTurn_)
        pupilsTurn_();
}

// Rebuilds key point n from its saved records and pictures over the fixed part of the page.
// Numbers out of range are ignored.
void LearningPointEngine::showKeyPoint(int n)
{
    if (!keyPoints_.valid(n))
        return;
    renderer_.eraseChangingMethodAndDefinition(currentKeyPoint_, n);
    renderer_.endMethodAndDefinition();
    renderer_.records().dropKeyPointRecords();
    // While printing, nothing is drawn on the page. The records are only put back in the
    // renderer's list, for keyPointMiniature to draw.
    const bool printing = renderer_.printing();
    if (!printing)
        wipeKeyPointArea();
    renderer_.moveTo(keyPointAreaX_, keyPointAreaY_);
    renderer_.clearKeyWords();
    renderer_.restartHelpAndLinkWords(MarkupRenderer::kFixedWordCount);
    currentKeyPoint_ = n;
    renderer_.setCurrentKeyPoint(n);

    const KeyPoint& k = keyPoints_.at(n);
    pictures_.truncate(fixedPictureCount_);
    pictures_.append(k.pictures);
    if (printing) {
        for (const PrintRecord& r : k.records)
            renderer_.records().append(r);
        return;
    }
    drawPagePictures(surface_);
    for (const PrintRecord& r : k.records) {
        surface_.moveTo(r.x, r.y);
        renderer_.printText(r.text, true);
    }
    renderer_.reprint();
    updateButtonsForShownKeyPoint();
    commands_.redrawCircle(n, surface_);
    commands_.keyPointShown();
    refresh();
    pupilsTurn();
}

void LearningPointEngine::updateButtonsForShownKeyPoint()
{
    // Forward is on when a later key point exists. On the last key point, it is on only while
    // script remains and the run is not halted.
    panel_.setEnabled(PanelButtons::Forward,
                      currentKeyPoint_ != keyPoints_.count() || (scriptRemains_ && !engineHalted_));
    panel_.setEnabled(PanelButtons::Backward, currentKeyPoint_ > 1);
    panel_.setEnabled(PanelButtons::KeySteps, keyPoints_.count() > 1);
    drawPanel();
}

// Key points can be changed only once a prompt has been reached, so a script still running is not
// drawn over.
void LearningPointEngine::changeKeyPoint(int n)
{
    if (!keyPoints_.valid(n) || !promptReached_)
        return;
    abandonHotSpot();
    speech_.resetReplayCounters();
    speech_.stop();
    showKeyPoint(n);
}

// n is 1-based into the see-also list. A new learning point is requested only when the course
// accepts the reference text.
void LearningPointEngine::jump(int n)
{
    if (n < 1 || n > static_cast<int>(seeAlso_.size()) || !hooks_.course)
        return;
    if (hooks_.course->setIndexAccessUsingText(seeAlso_[static_cast<size_t>(n - 1)], nullptr) && hooks_.run)
        hooks_.run->requestLP();
}

// ---------------------------------------------------------------------------------------------
// Panel buttons

void LearningPointEngine::skipToPrompt()
{
    // Stops the current timer, animation, circle and speech. The run restarts with the tutor set
    // to instant, and the next prompt ends the key point at once.
    switchProcessorOff();
    skipToPrompt_ = true;
    commands_.finishCircle();
    updateTutorPace();
    tutor_->stopAnimation();
    speech_.stop();
    tutor_->drawStill();
    switchProcessorOn(1);
}

void LearningPointEngine::Forward_click(bool rightButton)
{
    if (rightButton || !panel_.enabled(PanelButtons::Forward))
        return;
    // Forward has three cases. On an earlier key point it shows the next one. On the last one
    // after its prompt, it runs more of the script. On the last one before its prompt, it skips to
    // the prompt.
    const bool onLast = currentKeyPoint_ == keyPoints_.count();
    if (engineHalted_ && onLast)
        return; // nothing of the script runs after an error
    abandonHotSpot();
    speech_.resetReplayCounters();
    // The next key point's script starts. Backward and KeySteps stay off until its prompt is
    // reached.
    if (promptReached_ && onLast) {
        speech_.stop();
        promptReached_ = false;
        panel_.setEnabled(PanelButtons::Forward, scriptRemains_);
        panel_.setEnabled(PanelButtons::Backward, false);
        panel_.setEnabled(PanelButtons::KeySteps, false);
        areaWiped_ = false;
        drawPanel();
        refresh();
        switchProcessorOn(1);
    } else if (onLast) {
        skipToPrompt();
    } else {
        showKeyPoint(currentKeyPoint_ + 1);
        speech_.stop();
    }
}

void LearningPointEngine::backward_Click()
{
    if (!panel_.enabled(PanelButtons::Backward) || currentKeyPoint_ <= 1)
        return;
    abandonHotSpot();
    speech_.resetReplayCounters();
    speech_.stop();
    showKeyPoint(currentKeyPoint_ - 1);
}

// The menu lists the see-also references first, with kind 3, then every key point title with its
// own kind.
void LearningPointEngine::keySteps_Click()
{
    if (!panel_.enabled(PanelButtons::KeySteps) || !hooks_.keyStepMenu)
        return;
    KeyStepMenuPort& menu = *hooks_.keyStepMenu;
    menu.resetKeyStep();
    for (const std::string& reference : seeAlso_)
        menu.addKeyStep(reference, 3);
    for (int k = 1; k <= keyPoints_.count(); ++k)
        menu.addKeyStep(keyPoints_.at(k).title, keyPoints_.at(k).kind);
    menu.setCurrentLearningPoint(currentKeyPoint_);
    menu.showForm();
}

void LearningPointEngine::doQuestion_click()
{
    if (!panel_.enabled(PanelButtons::DoQuestion))
        return;
    abandonHotSpot();
    // The button is turned off before anything else, so a second click cannot request the question
    // twice.
    panel_.setEnabled(PanelButtons::DoQuestion, false);
    drawPanel();
    refresh();
    if (!courseWindow_) {
        if (hooks_.run)
            hooks_.run->requestQ();
        return;
    }
    // Under a masked presentation, when the key-step menu is not yet on, a run that has not
    // reached its prompt is first skipped to its prompt.
    if (!panel_.enabled(PanelButtons::KeySteps) && state_.maskPresentation == kTrue && !promptReached_)
        skipToPrompt();
    state_.runState = "LP";
    if (hooks_.run)
        hooks_.run->executeProgram("LP");
}

// Do Question is on only in the course window, while no question is shown and the run mode is not
// 2.
void LearningPointEngine::setDoQuestionState()
{
    panel_.setEnabled(PanelButtons::DoQuestion,
                      courseWindow_ && state_.questionShown != kTrue && state_.runMode != 2);
}

// A left press on a panel button shows its pressed look. Any other press goes to the page-click
// port, if there is one.
void LearningPointEngine::mouseDown(int x, int y, bool rightButton)
{
    if (!rightButton && panel_.press(surface_, sprites_, x, y))
        refresh();
    else if (hooks_.pageClicks)
        hooks_.pageClicks->pagePressed(x, y, rightButton);
}

void LearningPointEngine::moveOut(int x, int y)
{
    if (panel_.pointerAt(surface_, sprites_, x, y))
        refresh();
}

void LearningPointEngine::mouseUp(int x, int y, bool rightButton)
{
    if (!rightButton) {
        const auto pressed = panel_.release(surface_, sprites_);
        if (pressed) {
            refresh();
            // A button is clicked only if the mouse is released inside that button's area. A
            // release elsewhere just ends the pressed look.
            if (panel_.area(*pressed).contains(x, y)) {
                switch (*pressed) {
                case PanelButtons::Forward: Forward_click(); break;
                case PanelButtons::Backward: backward_Click(); break;
                case PanelButtons::KeySteps: keySteps_Click(); break;
                case PanelButtons::DoQuestion: doQuestion_click(); break;
                }
            }
            return;
        }
    }
    if (panel_.at(x, y))
        return; // right clicks on the buttons belong to the window's context menu
    // The page-click port can take a click, and then no speaker or hot spot reacts to it.
    if (hooks_.pageClicks && hooks_.pageClicks->pageClicked(x, y, rightButton))
        return;
    if (rightButton)
        return;
    // A single click can both replay a speaker and run a hot spot, when the two areas overlap.
    if (const int speaker = speakerAt(x, y))
        replaySound(speaker);
    if (const auto spot = hotSpots_.find(currentKeyPoint_, x, y))
        runHotSpot(*spot);
}

// Hot spots do not nest, and they do not run after an error.
void LearningPointEngine::runHotSpot(int index)
{
    if (index < 0 || index >= hotSpots_.count() || inHotSpot_ || engineHalted_)
        return;
    HotSpot& spot = hotSpots_.at(index);
    // hotSpotRepeat_ tells textLine to skip the text of a spot clicked before.
    hotSpotRepeat_ = spot.clicked;
    spot.clicked = true;

    InterruptedRun& r = interrupted_;
    r.scriptPos = scriptPos_;
    r.lineStart = lineStart_;
    r.x = surface_.currentX();
    r.y = surface_.currentY();
    r.lineStartX = renderer_.lineStartX();
    r.graphicX = graphicX_;
    r.graphicY = graphicY_;
    r.held = engineHold_;
    r.keptLine = keepLine_;
    r.waitingForSound = waitingForSound_;
    r.waitingForAnimation = waitingForAnimation_;
    // The learning point's own timer must not carry on in the middle of the hot spot's lines: it
    // is stopped and started again, for the time it still had, when the hot spot is done.
    r.resumeDue = false;
    r.resumeInMs = 1;
    if (processorOn()) {
        // The time left is taken in 32 bits and read as signed. For example, a due time of 1000 at
        // tick 996 leaves 4 ms. At tick 1003 it gives -3, which is raised to 1.
        const auto left = static_cast<std::int32_t>(processorDueAt_ - services_.scheduler->tick());
        r.resumeDue = true;
        r.resumeInMs = std::max(1, left);
        switchProcessorOff();
    }
    if (commands_.circleRunning()) {
        commands_.finishCircle();
        r.resumeDue = true;
    }

    // The spot's lines start with the graphic position at the spot's top-left corner and the
    // script position at the spot's first line.
    graphicX_ = static_cast<std::int16_t>(spot.area.left());
    graphicY_ = static_cast<std::int16_t>(spot.area.top());
    scriptPos_ = spot.start;
    inHotSpot_ = true;
    processCommands();
}

void LearningPointEngine::finishHotSpot()
{
    if (!inHotSpot_)
        return;
    inHotSpot_ = false;
    hotSpotDone_ = false;
    switchProcessorOff();
    // What the hot spot drew is saved into the key point before the interrupted run's position and
    // pauses are put back.
    saveKeyPoint();
    const InterruptedRun& r = interrupted_;
    surface_.moveTo(r.x, r.y);
    renderer_.setLineStartX(r.lineStartX);
    graphicX_ = r.graphicX;
    graphicY_ = r.graphicY;
    scriptPos_ = r.scriptPos;
    lineStart_ = r.lineStart;
    engineHold_ = r.held;
    keepLine_ = r.keptLine;
    waitingForSound_ = r.waitingForSound;
    waitingForAnimation_ = r.waitingForAnimation;
    hotSpotRepeat_ = false;
    // After an error inside the hot spot, the learning point does not resume.
    if (engineHalted_)
        return;
    if (r.resumeDue) {
        switchProcessorOn(r.resumeInMs);
        return;
    }
    // The speech or the animation the learning point waited for may have ended meanwhile, when
    // its end found the hot spot running: nothing else would wake the learning point then.
    if (!waitingForSound_ && !waitingForAnimation_)
        return;
    const bool soundHolds = waitingForSound_ && speech_.playing();
    const bool animationHolds = waitingForAnimation_ && tutor_->busy();
    if (!soundHolds && !animationHolds)
        switchProcessorOn(1);
}

void LearningPointEngine::abandonHotSpot()
{
    if (!inHotSpot_)
        return;
    // A circle still growing is finished before the state is restored.
    commands_.finishCircle();
    finishHotSpot();
}

// ---------------------------------------------------------------------------------------------
// Drawing

void LearningPointEngine::drawPagePictures(Surface& onto)
{
    // Pictures are drawn in list order, so later ones are drawn over earlier ones. Null images are
    // skipped.
    for (const PagePicture& p : pictures_.page())
        if (!p.image.isNull())
            sprites_.drawSprite(onto, p.image, p.x, p.y, 0xFFFFFF, false, SpriteDrawer::keyPointArea(onto));
}

void LearningPointEngine::drawPanel() { panel_.draw(surface_, sprites_); }

void LearningPointEngine::redrawPage()
{
    drawPagePictures(surface_);
    renderer_.reprint();
    drawPanel();
    tutor_->drawTutor();
    refresh();
}

void LearningPointEngine::refresh()
{
    if (changed_)
        changed_();
}

// ---------------------------------------------------------------------------------------------
// Printing

bool LearningPointEngine::printout(PrinterPort& printer, const std::string& learningPointName)
{
    // The font and the key point on show are saved first, because each miniature shows another key
    // point on the page.
    const FontChoice font = surface_.font();
    const int shown = currentKeyPoint_;
    LpPrintout sheet(printer, keyPoints_.count(), ProgramFonts::font(font), learningPointName);
    bool printed = true;
    // Printing stops at the first key point the printer refuses, and finish() is skipped then.
    for (int n = 1; printed && n <= keyPoints_.count(); ++n)
        printed = sheet.printKeyPoint(n, keyPointMiniature(n, font), keyPoints_.at(n).title);
    if (printed)
        sheet.finish();
    // After the font is restored, showing the saved key point again redraws the page. When no key
    // point was shown, showKeyPoint does nothing.
    surface_.setFont(font);
    showKeyPoint(shown);
    return printed;
}

QImage LearningPointEngine::keyPointMiniature(int n, const FontChoice& font)
{
    // Each miniature is a fresh square surface in the page's font, with none of the page's
    // background.
    Surface miniature(LpPrintLayout::kDrawingSize, LpPrintLayout::kDrawingSize);
    miniature.setFont(font);
    // While printing, showing a key point only puts its records and pictures back in the page's
    // lists; they are drawn here, onto the miniature.
    renderer_.beginPrinting(miniature, 0, 0);
    showKeyPoint(n);
    drawPagePictures(miniature);
    commands_.redrawCircle(n, miniature);
    renderer_.reprint();
    renderer_.endPrinting();
    return miniature.image();
}
