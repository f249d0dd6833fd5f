/*
 * Carries out the "@" command lines of a learning-point script against the engine it was built
 * with. run looks up the lower-cased keyword of the line already split into the shared word buffer
 * and calls the matching handler, which reads its arguments from that buffer and changes the
 * engine's surface, renderer, timers and flags. Commands that let time pass (a growing circle,
 * @wait, sound waits) call the engine's hold; the circle timer resumes the script through
 * processCommands once the outline is done. Marks, nested loops and per-key-point picture cycles
 * persist here between lines, and reset and the destructor stop both timers.
 */
#include "presenter/LpCommandSet.h"
#include "core/SessionState.h"
#include "course/Cp1252Case.h"
#include "course/ScriptWords.h"
#include "platform/Prompter.h"
#include "presenter/CourseLinks.h"
#include "presenter/KeyStepTitle.h"
#include "presenter/LearningPointEngine.h"
#include "presenter/RunControl.h"
#include "presenter/TutorStage.h"
#include <algorithm>
#include <cctype>
#include <cmath>

namespace {
// Every handler reads the current line's keyword and arguments through this shared buffer, so its
// contents change whenever another line is split.
const ScriptWords& words() { return scriptWords(); }

std::int16_t toShort(double value)
{
    // Rounds first, then clamps to the int16 range, so 40000.4 becomes 32767 instead of wrapping
    // on the cast.
    return static_cast<std::int16_t>(std::clamp(std::nearbyint(value), -32768.0, 32767.0));
}

std::string joined(int from, const char* separator)
{
    std::string text;
    // Arguments are numbered from 1 to count inclusive; a from beyond count gives an empty string.
    // With arguments a, b and c, joined(2, ", ") gives "b, c".
    for (int i = from; i <= words().count; ++i) {
        if (i > from)
            text += separator;
        text += words().arg(i);
    }
    return text;
}
} // namespace

// Keys must be lower case, because run lowers the keyword before the lookup; a key with capitals
// would never match.
LpCommandSet::LpCommandSet(LearningPointEngine& engine)
    : e_(engine)
    , table_{{"at", &LpCommandSet::at},
             {"atgraphic", &LpCommandSet::atGraphic},
             {"picture", &LpCommandSet::picture},
             {"circle", &LpCommandSet::circle},
             {"markpos", &LpCommandSet::markPos},
             {"gopos", &LpCommandSet::goPos},
             {"loop", &LpCommandSet::loop},
             {"endloop", &LpCommandSet::endloop},
             {"loopprint", &LpCommandSet::loopPrint},
             {"wait", &LpCommandSet::wait},
             {"waitforanimationtofinish", &LpCommandSet::waitForAnimationToFinish},
             {"waitforsoundtofinish", &LpCommandSet::waitForSoundToFinish},
             {"waitforbothtofinish", &LpCommandSet::waitForBothToFinish},
             {"prompt", &LpCommandSet::prompt},
             {"keypoint", &LpCommandSet::keyPoint},
             {"method", &LpCommandSet::method},
             {"definition", &LpCommandSet::definition},
             {"seealso", &LpCommandSet::seeAlso},
             {"hotspotbegin", &LpCommandSet::hotSpotBegin},
             {"hotspotend", &LpCommandSet::hotSpotEnd},
             {"hotspotpopup", &LpCommandSet::hotSpotPopup},
             {"animate", &LpCommandSet::animate},
             {"playsoundfile", &LpCommandSet::playSoundFile},
             {"slowenginedown", &LpCommandSet::slowEngineDown}}
{
}

LpCommandSet::~LpCommandSet()
{
    // Both timer callbacks capture this, so they are stopped before the object goes; the scheduler
    // may be absent here, hence the check.
    Scheduler* scheduler = e_.services_.scheduler;
    if (scheduler && circleTimer_)
        scheduler->stop(circleTimer_);
    if (scheduler && cycleTimer_)
        scheduler->stop(cycleTimer_);
}

bool LpCommandSet::run(const std::string& line)
{
    // The lookup uses the keyword already split into the shared buffer; the line itself is only
    // kept so that handlers such as loopPrint can split it again.
    const auto found = table_.find(cp1252Lower(words().keyword));
    if (found == table_.end())
        return false;
    line_ = line;
    (this->*(found->second))();
    return true;
}

void LpCommandSet::reset()
{
    // Marks are not cleared here, so they persist across a reset; loops, timers and every picture
    // cycle are.
    loops_.clear();
    if (circleTimer_)
        e_.services_.scheduler->stop(circleTimer_);
    circleTimer_ = 0;
    if (cycleTimer_)
        e_.services_.scheduler->stop(cycleTimer_);
    cycleTimer_ = 0;
    cycles_ = {};
}

bool LpCommandSet::isNumeric(const std::string& text)
{
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool digits = false;
    bool point = false;
    for (; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isdigit(c)) {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    while (i < n && text[i] == ' ')
        ++i;
    return digits && i == n;
}

// --- Positions ---

bool LpCommandSet::coordinates(std::int16_t& x, std::int16_t& y)
{
    const std::string& a = words().arg(1);
    const std::string& b = words().arg(2);
    const bool aNumber = isNumeric(a);
    const bool bNumber = isNumeric(b);
    // Neither a number, or one that is neither empty nor a number: the same report.
    if ((!aNumber && !bNumber) || (!aNumber && !a.empty()) || (!bNumber && !b.empty())) {
        e_.reportError(kNotANumber + a + "," + b);
        return false;
    }
    if (words().count != 2) {
        e_.reportError(kTwoArguments);
        return false;
    }
    // An empty argument leaves the current value as it is. A first non-space character of + or -
    // makes the value relative. With x at 100, an argument that reads as -20 gives 80, while an
    // unsigned one that reads as 20 gives 20.
    auto apply = [](std::int16_t& value, const std::string& text) {
        if (text.empty())
            return;
        const std::int16_t v = toShort(leadingValue(text));
        const char first = text.find_first_not_of(' ') == std::string::npos ? ' ' : text[text.find_first_not_of(' ')];
        value = first == '+' || first == '-' ? static_cast<std::int16_t>(value + v) : v;
    };
    apply(x, a);
    apply(y, b);
    return true;
}

void LpCommandSet::at()
{
    Surface& s = e_.surface_;
    // Starting from the current position is what lets empty and signed arguments keep or shift it.
    auto x = static_cast<std::int16_t>(s.currentX());
    auto y = static_cast<std::int16_t>(s.currentY());
    if (!coordinates(x, y))
        return;
    s.moveTo(x, y);
    // The position is read back from the surface after moveTo, so the line start and the negative
    // check use what the surface actually holds.
    e_.renderer_.setLineStartX(s.currentX());
    if (s.currentX() < 0)
        e_.services_.prompter->tell(kNegativeX);
}

void LpCommandSet::atGraphic()
{
    // On a reported error both graphic coordinates stay as they were, since apply runs only after
    // the checks pass.
    coordinates(e_.graphicX_, e_.graphicY_);
}

int LpCommandSet::markNumber() const
{
    // The argument is rounded before the range test: 10.4 gives mark 10, while 10.6 rounds to 11
    // and gives -1.
    const double n = std::nearbyint(leadingValue(words().arg(1)));
    return n >= 0 && n < kMarks ? static_cast<int>(n) : -1;
}

void LpCommandSet::markPos()
{
    const int n = markNumber();
    if (n < 0)
        return; // beyond the marks: nothing is remembered
    // marks_ starts zero-filled, so going to a mark never set moves to 0,0.
    marks_[static_cast<size_t>(n)] = {static_cast<std::int16_t>(e_.surface_.currentX()),
                                      static_cast<std::int16_t>(e_.surface_.currentY())};
}

void LpCommandSet::goPos()
{
    const int n = markNumber();
    if (n < 0)
        return;
    e_.surface_.moveTo(marks_[static_cast<size_t>(n)][0], marks_[static_cast<size_t>(n)][1]);
}

// --- Pictures and circles ---

void LpCommandSet::picture()
{
    if (e_.hotSpotRepeat_)
        return;
    const QImage image = e_.pictures_.picture(words().arg(1));
    // A picture that fails to load is still added, and a pending hot spot then gets an empty
    // rectangle, since a null QImage has zero width and height.
    e_.pictures_.add(image, e_.graphicX_, e_.graphicY_);
    if (!image.isNull())
        e_.sprites_.drawSprite(e_.surface_, image, e_.graphicX_, e_.graphicY_, 0xFFFFFF, false,
                               SpriteDrawer::keyPointArea(e_.surface_));
    e_.refresh();
    if (e_.hotSpotPending_)
        e_.defineHotSpot(QRect(e_.graphicX_, e_.graphicY_, image.width(), image.height()));
}

void LpCommandSet::circle()
{
    KeyPointCircle c;
    c.x = toShort(leadingValue(words().arg(1)));
    c.y = toShort(leadingValue(words().arg(2)));
    c.radius = toShort(leadingValue(words().arg(3)));
    c.step = static_cast<float>(leadingValue(words().arg(4)));
    // The angle starts above zero because circleTick treats zero as the finished marker; starting
    // at zero would end the circle on its first tick.
    c.angle = 0.1f;
    const int k = e_.currentKeyPoint_;
    // The circle is saved on the key point even when it is animated, so redrawCircle can later
    // draw it whole.
    if (e_.keyPoints_.valid(k)) {
        e_.keyPoints_.at(k).hasCircle = true;
        e_.keyPoints_.at(k).circle = c;
    }
    const SessionState& st = e_.state_;
    // A step that never reaches the end would keep the engine waiting for ever: draw it at once.
    if (c.step >= 999 || c.step <= 0 || e_.renderer_.printing() || st.fastEngine == kTrue || st.fastForward == kTrue ||
        e_.skipToPrompt_) {
        e_.surface_.circle(c.x, c.y, c.radius, kCircleColour);
        e_.refresh();
        return;
    }
    // The engine is held while a repeating 1 ms timer grows the outline; circleTick releases it
    // through processCommands.
    e_.hold(true);
    growing_ = c;
    circleTimer_ = e_.services_.scheduler->start(1, true, [this] { circleTick(); });
}

void LpCommandSet::circleTick()
{
    KeyPointCircle& c = growing_;
    // Each tick draws the arc from 0 to the current angle, then advances by step. With step 1.0
    // the arcs end at 0.1, 1.1 … 6.1. The angle then reaches 7.1, is set to 0, and the next tick
    // only stops the timer and resumes the script.
    if (c.angle != 0.0f)
        e_.surface_.arc(c.x, c.y, c.radius, 0.0, c.angle, kCircleColour);
    e_.refresh();
    if (c.angle == 0.0f) {
        e_.services_.scheduler->stop(circleTimer_);
        circleTimer_ = 0;
        e_.processCommands();
        return;
    }
    c.angle += c.step;
    if (c.angle >= 6.21f)
        c.angle = 0.0f;
}

void LpCommandSet::finishCircle()
{
    // Does nothing unless the circle is growing, and does not resume the script itself.
    if (!circleTimer_)
        return;
    e_.services_.scheduler->stop(circleTimer_);
    circleTimer_ = 0;
    e_.surface_.circle(growing_.x, growing_.y, growing_.radius, kCircleColour);
}

void LpCommandSet::redrawCircle(int keyPoint, Surface& onto)
{
    if (!e_.keyPoints_.valid(keyPoint) || !e_.keyPoints_.at(keyPoint).hasCircle)
        return;
    // The same outline as a circle drawn at once, so that a key point shown again looks exactly as
    // the pupil left it.
    const KeyPointCircle& c = e_.keyPoints_.at(keyPoint).circle;
    onto.circle(c.x, c.y, c.radius, kCircleColour);
}

// --- Loops ---

void LpCommandSet::loop()
{
    if (static_cast<int>(loops_.size()) >= kLoopDepth) {
        e_.reportError(kLoopTooDeep);
        return;
    }
    // A count below one would never come down to zero: such a loop runs its lines once.
    const double count = std::nearbyint(leadingValue(words().arg(1)));
    // The script position current at @loop is kept as the place endloop jumps back to.
    loops_.push_back({e_.scriptPos_, static_cast<std::int16_t>(std::clamp(count, 1.0, 32767.0))});
}

void LpCommandSet::endloop()
{
    if (loops_.empty()) {
        e_.services_.prompter->tell(kEndloopWithoutLoop);
        return;
    }
    Loop& innermost = loops_.back();
    // For @loop 3, remaining goes 3→2 (jump back), 2→1 (jump back), 1→0 (pop), so the body runs
    // three times.
    --innermost.remaining;
    if (innermost.remaining != 0)
        e_.scriptPos_ = innermost.resumeAt;
    else
        loops_.pop_back();
}

void LpCommandSet::loopPrint()
{
    if (e_.hotSpotRepeat_)
        return;
    // The whole line is split again at "|", so the arguments become the |-separated pieces; this
    // overwrites the shared buffer even when no loop is open.
    splitScriptLine(line_, "|");
    if (loops_.empty())
        return; // no pass to choose a text for
    // remaining counts down, so in a three-pass loop the first pass prints argument 3 and the last
    // pass argument 1.
    const int pass = loops_.back().remaining;
    if (pass >= 1 && pass <= words().count)
        e_.renderer_.printText(words().arg(pass));
}

// --- Waits ---

void LpCommandSet::wait()
{
    const SessionState& st = e_.state_;
    // Waits only while synchronised text is on and no fast mode or skip is active.
    if (st.synchronisedText != kTrue || st.fastEngine == kTrue || e_.skipToPrompt_ || st.fastForward == kTrue)
        return;
    e_.hold(true);
    // Seconds become milliseconds: 1.5 gives 1500, and 0 or a negative value is clamped to 1 ms.
    const double ms = std::nearbyint(leadingValue(words().arg(1)) * 1000.0);
    e_.switchProcessorOn(static_cast<int>(std::clamp(ms, 1.0, 2147483647.0)));
    e_.refresh();
}

void LpCommandSet::waitForAnimationToFinish() { e_.waitForAnimation(); }

void LpCommandSet::waitForSoundToFinish()
{
    if (e_.speech_.playing())
        e_.hold(true);
    // The wait flag is set only when a sound is playing and sound is switched on in the session.
    e_.waitingForSound_ = e_.speech_.playing() && e_.state_.playSound == kTrue;
}

void LpCommandSet::waitForBothToFinish() { e_.waitForBoth(); }

// --- Key points, method and definition ---

void LpCommandSet::prompt() { e_.prompt(); }

void LpCommandSet::keyPoint()
{
    // Clamping keeps the cast to int defined for huge arguments. A number of 9999 or more takes
    // its title from arguments 2 onward, joined with ", ", and uses mode 1; a smaller number asks
    // the course for the key step's title and uses mode 2.
    const int n = static_cast<int>(std::clamp(std::nearbyint(leadingValue(words().arg(1))), -1.0e9, 1.0e9));
    std::string title;
    if (n >= 9999)
        title = joined(2, ", ");
    else if (e_.hooks_.course)
        title = e_.hooks_.course->keyStepTitle(n);
    e_.startKeyPoint(title, n >= 9999 ? 1 : 2);
}

void LpCommandSet::method()
{
    e_.renderer_.beginMethod();
    e_.areaWiped_ = false;
}

void LpCommandSet::definition()
{
    e_.renderer_.beginDefinition();
    e_.areaWiped_ = false;
}

void LpCommandSet::seeAlso()
{
    // A reference the course does not find is still listed; only a found one whose tier mask
    // misses the pupil's tier is skipped. References beyond kSeeAlsoCapacity are dropped silently.
    const std::string reference = joined(1, ",");
    if (e_.hooks_.course) {
        int tierMask = 0;
        const bool found = e_.hooks_.course->setIndexAccessUsingText(reference, &tierMask);
        if (found && (tierMask & e_.state_.tier) == 0)
            return; // not for this pupil's tier
    }
    if (static_cast<int>(e_.seeAlso_.size()) < LearningPointEngine::kSeeAlsoCapacity)
        e_.seeAlso_.push_back(reference);
}

// --- Hot spots ---

void LpCommandSet::hotSpotBegin() { e_.hotSpotPending_ = true; }

void LpCommandSet::hotSpotEnd()
{
    // Only a running hot spot ends here; a stray one must not stop the learning point for good.
    if (e_.inHotSpot_) {
        e_.hotSpotDone_ = true;
        e_.hold(true);
    }
}

void LpCommandSet::hotSpotPopup()
{
    if (e_.hooks_.run)
        e_.hooks_.run->showHelp("lphelps", words().arg(1));
}

// --- Tutor, sound and speed ---

void LpCommandSet::animate()
{
    if (e_.state_.fastEngine == kTrue)
        return;
    // A numeric first argument turns @animate into a picture cycle, e.g. "@animate 2 a b" shows a
    // and b in turn every 2 seconds.
    if (isNumeric(words().arg(1))) {
        startPictureCycle();
        return;
    }
    e_.updateTutorPace();
    const ScriptWords names = words(); // a report below must not lose the rest of the names
    for (int i = 1; i <= names.count; ++i)
        if (!e_.tutor_->queueAnimation(names.arg(i)))
            e_.reportError(kUnknownAnimation + names.arg(i));
}

void LpCommandSet::playSoundFile()
{
    if (e_.leaving_)
        return;
    // While a sound is already playing, this line's file is not started; outside a hot spot the
    // engine is held until the sound ends.
    if (!e_.speech_.playing()) {
        e_.playWav(words().arg(1), true);
    } else if (!e_.inHotSpot_) {
        e_.hold(false);
        e_.waitingForSound_ = true;
    }
}

void LpCommandSet::slowEngineDown() { e_.state_.fastEngine = kFalse; }

// --- Picture cycles ---

void LpCommandSet::startPictureCycle()
{
    const int k = e_.currentKeyPoint_;
    // Only key points 0 to 18 have a cycle slot; any other key point makes this command do
    // nothing.
    if (k < 0 || k >= static_cast<int>(cycles_.size()))
        return;
    PictureCycle& cycle = cycles_[static_cast<size_t>(k)];
    // The interval in seconds becomes milliseconds, clamped between 1 ms and one hour; at most 26
    // names are kept, starting from argument 2.
    cycle.intervalMs = static_cast<int>(std::clamp(std::nearbyint(leadingValue(words().arg(1)) * 1000.0), 1.0, 3600000.0));
    cycle.names.clear();
    for (int i = 2; i <= words().count && cycle.names.size() < 26; ++i)
        cycle.names.push_back(words().arg(i));
    cycle.next = 1;
    cycle.x = e_.graphicX_;
    cycle.y = e_.graphicY_;
    restartCycleTimer(cycle.intervalMs);
}

void LpCommandSet::restartCycleTimer(int intervalMs)
{
    Scheduler& scheduler = *e_.services_.scheduler;
    if (cycleTimer_)
        scheduler.stop(cycleTimer_);
    // The timer is single-shot; its id is cleared before cycleTick so that restartCycleTimer does
    // not stop a timer that has already fired.
    cycleTimer_ = scheduler.start(intervalMs, false, [this] {
        cycleTimer_ = 0;
        cycleTick();
    });
}

void LpCommandSet::keyPointShown()
{
    const int k = e_.currentKeyPoint_;
    // Picks up the new key point's cycle at once; if that key point has no names, the running
    // timer is left for cycleTick to handle.
    if (k >= 0 && k < static_cast<int>(cycles_.size()) && !cycles_[static_cast<size_t>(k)].names.empty())
        restartCycleTimer(cycles_[static_cast<size_t>(k)].intervalMs);
}

void LpCommandSet::cycleTick()
{
    const int k = e_.currentKeyPoint_;
    // The timer idles only while some key point has a cycle, so that a learning point without one
    // leaves no timer running.
    if (k < 0 || k >= static_cast<int>(cycles_.size()) || cycles_[static_cast<size_t>(k)].names.empty()) {
        for (const PictureCycle& c : cycles_)
            if (!c.names.empty()) {
                // Polls once a second for a key point with a cycle to be shown.
                restartCycleTimer(1000);
                break;
            }
        return;
    }
    PictureCycle& cycle = cycles_[static_cast<size_t>(k)];
    // next is 1-based and is reset if it has passed the end of the list.
    if (cycle.next > static_cast<int>(cycle.names.size()))
        cycle.next = 1;
    const QImage image = e_.pictures_.picture(cycle.names[static_cast<size_t>(cycle.next - 1)]);
    if (!image.isNull())
        e_.sprites_.drawSprite(e_.surface_, image, cycle.x, cycle.y, 1, false, SpriteDrawer::keyPointArea(e_.surface_));
    // With three names, next runs 1, 2, 3 and then back to 1.
    cycle.next = cycle.next >= static_cast<int>(cycle.names.size()) ? 1 : cycle.next + 1;
    e_.refresh();
    restartCycleTimer(cycle.intervalMs);
}
