/*
 * Runs a question script headless through the program's question engine, answer entry and marking,
 * acting as the pupil and recording what the pupil would see. `QuestionTrial::run` prepares the
 * shared session. A `TrialRun` then wires recording services, a course that books the score, a
 * grade dialog and a watched checker into a `QuestionEngine`. For each waiting block it records
 * the block's shape, asks the entry source for entries, makes them with a clock pause before each
 * step, and submits. The checker's close hook then fills in that block's verdict.
 */
#include "authoring/trial/QuestionTrial.h"
#include "authoring/RecordingPrompter.h"
#include "core/MediaVolume.h"
#include "core/Services.h"
#include "core/SessionState.h"
#include "menu/GradeTable.h"
#include "platform/ClipboardPort.h"
#include "platform/ManualScheduler.h"
#include "platform/MediaStore.h"
#include "platform/ProgramExit.h"
#include "platform/Prompter.h"
#include "presenter/KeyStepTable.h"
#include "questions/AnswerEntry.h"
#include "questions/LearningPointAccess.h"
#include "questions/MarkingChecker.h"
#include "questions/QuestionCourse.h"
#include "questions/QuestionDialogs.h"
#include "questions/QuestionEngine.h"
#include "tools/ToolClipboardText.h"
#include "tools/ToolDragPayload.h"
#include <algorithm>
#include <functional>
#include <memory>

namespace {

// A pupil never clicks within the engine's click guard; every step waits this long first.
constexpr int kPupilPause = 300;
// A script that keeps asking (a loop round an answer block) is given up after this many blocks.
constexpr int kMostBlocks = 200;

// Drops one trailing space, which field texts carry for the cursor; "12 " gives "12", and an empty
// text stays empty.
std::string withoutCursor(const std::string& text)
{
    return !text.empty() && text.back() == ' ' ? text.substr(0, text.size() - 1) : text;
}

std::string colourName(std::uint32_t colour)
{
    if (colour == MarkingChecker::kRightColour)
        return "right";
    if (colour == MarkingChecker::kWrongColour)
        return "wrong";
    return {};
}

// The question page's own services, with nothing on screen and a clock that moves when told.
struct HeadlessServices {
    RecordingPrompter prompter;
    ManualScheduler scheduler;
    MemoryClipboard clipboard;
    RecordingProgramExit programExit;
    MediaStore media;
    std::unique_ptr<MediaVolume> volume;
    Services services;

    // The prompter records each message box into `messages`. Media are located and a volume opened
    // only when a folder is given; otherwise `services.media` and `services.mediaVolume` are not
    // assigned.
    HeadlessServices(std::vector<std::string>& messages, const std::optional<std::filesystem::path>& folder)
        : prompter(messages)
    {
        services.prompter = &prompter;
        services.scheduler = &scheduler;
        services.clipboard = &clipboard;
        services.programExit = &programExit;
        if (folder) {
            media.setCandidates({*folder});
            media.locate();
            volume = std::make_unique<MediaVolume>(media, prompter, programExit);
            services.media = &media;
            services.mediaVolume = volume.get();
        }
    }
};

// The course side of the question: key-step titles from the table, the score as booked.
struct TrialCourse : QuestionCourse {
    const KeyStepTable& keySteps;
    std::optional<double> booked;
    explicit TrialCourse(const KeyStepTable& table) : keySteps(table) {}
    // Keeps only the mark and ignores the other two arguments; a later booking overwrites an
    // earlier one.
    void saveScore(float mark, int, int) override { booked = mark; }
    std::string keyStepTitle(int n) override { return keySteps.title(n); }
};

// The grade dialog's question, answered as the program answers it.
struct TrialDialogs : QuestionDialogs {
    std::optional<bool> passes;
    // Stores the grade table's verdict for the score and weight instead of showing a dialog; a
    // later call overwrites it.
    void showGrade(float score, int weight) override { passes = GradeTable::gradeFor(score, weight); }
};

// The program's marking, watched: each block's verdict is read as it closes.
class WatchedChecker : public MarkingChecker {
public:
    using Closed = std::function<void(QuestionEngine&, const MarkingChecker&, double)>;
    // `closed` is called on every `closeBlock`, with the engine, this checker and the marks just
    // returned.
    WatchedChecker(const KeyStepTable& table, Closed closed) : MarkingChecker(table), closed_(std::move(closed)) {}
    double closeBlock(QuestionEngine& engine) override
    {
        // What the checker compared goes before marking puts the expected answers in the fields.
        const double marks = MarkingChecker::closeBlock(engine);
        closed_(engine, *this, marks);
        return marks;
    }

private:
    Closed closed_;
};

// Members are built in declaration order, so the services, course, dialogs and checker exist
// before the constructor body gives their addresses to the engine; `result` must outlive the run.
class TrialRun {
public:
    TrialRun(const QuestionTrial::Settings& settings, const KeyStepTable& keySteps, QuestionTrial::Result& result)
        : keySteps_(keySteps)
        , result_(result)
        , services_(result.messages, settings.volume)
        , course_(keySteps)
        , checker_(keySteps, [this](QuestionEngine& e, const MarkingChecker& c, double m) { blockClosed(e, c, m); })
    {
        QuestionPorts ports;
        ports.course = &course_;
        ports.checker = &checker_;
        ports.dialogs = &dialogs_;
        engine_ = std::make_unique<QuestionEngine>(services_.services, ports);
        entry_ = std::make_unique<AnswerEntry>(*engine_);
    }

    void run(const std::string& script, const QuestionTrial::EntrySource& entries)
    {
        engine_->setScript(script);
        engine_->reset();
        engine_->processCommands();
        // Each pass answers one block. The loop ends when the script stops waiting, halts or
        // finishes the question, or when the entry source gives nothing.
        while (engine_->waitingForAnswer() && !engine_->halted() && !engine_->questionDone()) {
            // `blocks` counts the blocks answered so far, so the 200th block is still answered and
            // a 201st stops the run with a problem.
            if (static_cast<int>(result_.blocks.size()) >= kMostBlocks) {
                result_.problems.push_back("the question asked for more than " + std::to_string(kMostBlocks) +
                                           " answer blocks; the run stops there");
                break;
            }
            QuestionTrial::Block block;
            block.shape = shape();
            clicks_.clear();
            const auto given = entries(block.shape);
            // With no entries the block is neither recorded nor submitted, and the run ends with
            // the script still waiting.
            if (!given)
                break;
            // The block is pushed before its entries are made, because `current()` and `problem()`
            // refer to the last block.
            result_.blocks.push_back(block);
            make(*given);
            // Field texts are read before submitting, since marking later puts the expected
            // answers in the fields.
            recordTyped();
            pause();
            engine_->submit();
        }
        result_.finished = engine_->questionDone();
        result_.weightScore = engine_->weightScore();
        result_.tierWeight = engine_->tierWeight();
        // The score the course booked wins; if nothing was booked, the engine's own question score
        // is used.
        result_.score = course_.booked.value_or(engine_->questionScore());
        result_.passes = dialogs_.passes.value_or(false);
    }

private:
    const KeyStepTable& keySteps_;
    QuestionTrial::Result& result_;
    HeadlessServices services_;
    TrialCourse course_;
    TrialDialogs dialogs_;
    WatchedChecker checker_;
    std::unique_ptr<QuestionEngine> engine_;
    std::unique_ptr<AnswerEntry> entry_;
    std::string clicks_;        // the click entries of the waiting block

    void pause() { services_.scheduler.advance(kPupilPause); }
    // Valid only once a block has been pushed; `result_.blocks` must not be empty.
    QuestionTrial::Block& current() { return result_.blocks.back(); }
    void problem(const std::string& text)
    {
        result_.problems.push_back("block " + std::to_string(current().shape.number) + ": " + text);
    }

    // The hot spots (question-wide positions) that answer the waiting block: the page's clickable ones.
    std::vector<int> blockHotSpots() const
    {
        // These are indices into the engine's hot-spot list for spots on the current page that are
        // not framed. Framed spots are the pictures that `dropHotSpot` drags. Click number k means
        // entry k-1.
        std::vector<int> spots;
        const auto& all = engine_->hotSpots();
        for (std::size_t k = 0; k < all.size(); ++k)
            if (all[k].page == engine_->pages().currentPage() && !all[k].framed)
                spots.push_back(static_cast<int>(k));
        return spots;
    }

    int blockKeyStepField() const
    {
        // Returns the key-step field of the last page, or 0 when that page's last key-step field
        // number is below its first, which is treated as having none.
        const auto& last = engine_->pages().page(engine_->pages().lastPage());
        return last.lastKeyStepField >= last.firstKeyStepField ? last.lastKeyStepField : 0;
    }

    QuestionTrial::BlockShape shape() const
    {
        QuestionTrial::BlockShape s;
        s.number = static_cast<int>(result_.blocks.size()) + 1;
        s.page = engine_->pages().currentPage();
        if (engine_->block().keyStepAnswering) {
            s.kind = QuestionTrial::BlockShape::KeyStep;
        } else if (engine_->hotSpotMode() && !engine_->hotSpotFieldMode()) {
            s.kind = QuestionTrial::BlockShape::HotSpots;
            s.hotSpots = static_cast<int>(blockHotSpots().size());
        } else {
            s.firstField = engine_->block().firstField;
            // A field block runs from its first field to the layout's last field.
            s.lastField = engine_->layout().fieldCount();
        }
        return s;
    }

    void make(const std::vector<TrialEntry>& entries)
    {
        const auto& s = current().shape;
        int slot = 0;
        // Key-step and hot-spot blocks take one non-click entry each, and field blocks take one
        // per field; in a block starting at field 5, the second entry fills field 6.
        const int places = s.kind == QuestionTrial::BlockShape::Fields ? s.fieldCount() : 1;
        for (const TrialEntry& e : entries) {
            // Learning-point and click entries use no slot, so they can come anywhere in the list.
            if (e.kind == TrialEntry::LearningPoint) {
                pause();
                LearningPointAccess::request(*engine_, [](int) { return LearningPointAccess::Answer::Yes; });
                continue;
            }
            if (e.kind == TrialEntry::Click) {
                click(e);
                continue;
            }
            if (slot >= places) {
                problem("\"" + e.text + "\" is one entry too many: the block has " + std::to_string(places) +
                        (s.kind == QuestionTrial::BlockShape::Fields ? " field(s)" : " key-step field"));
                continue;
            }
            ++slot;
            // Once a slot is taken, a key-step block goes to `keyStep`. On a hot-spot block an
            // empty entry does nothing and any other entry is a problem. A field block fills the
            // slot's field.
            if (s.kind == QuestionTrial::BlockShape::KeyStep)
                keyStep(e);
            else if (s.kind == QuestionTrial::BlockShape::HotSpots && e.kind != TrialEntry::Empty)
                problem("\"" + e.text + "\" cannot answer hot spots: use \"click\"");
            else if (s.kind == QuestionTrial::BlockShape::HotSpots)
                continue;
            else
                fill(s.firstField + slot - 1, e);
        }
    }

    void click(const TrialEntry& e)
    {
        if (current().shape.kind != QuestionTrial::BlockShape::HotSpots) {
            problem("\"" + e.text + "\": the block has no hot spots to click");
            return;
        }
        const auto spots = blockHotSpots();
        clicks_ += (clicks_.empty() ? "" : "; ") + e.text;
        for (int k : e.numbers) {
            // Only the upper bound is checked here; an out-of-range number is reported and
            // skipped, while the entry's other numbers are still clicked.
            if (k > static_cast<int>(spots.size())) {
                problem("\"" + e.text + "\": the block has " + std::to_string(spots.size()) + " hot spot(s)");
                continue;
            }
            pause();
            engine_->clickHotSpot(spots[static_cast<std::size_t>(k - 1)]);
        }
    }

    void keyStep(const TrialEntry& e)
    {
        // The row is recorded before any check, so even an empty or rejected entry appears in the
        // report, with number 0.
        current().fields.push_back({0, "key step", e.text, {}, {}, {}, {}, {}});
        if (e.kind == TrialEntry::Empty)
            return;
        if (e.kind != TrialEntry::Step) {
            problem("\"" + e.text + "\": a key-step field takes \"step N\"");
            return;
        }
        const std::string title = keySteps_.title(e.numbers.front());
        if (title.empty()) {
            problem("\"" + e.text + "\": the key-step table has no key step " + std::to_string(e.numbers.front()));
            return;
        }
        // With no key-step field on the last page the entry is silently not made.
        const int k = blockKeyStepField();
        if (k == 0)
            return;
        const auto& r = engine_->layout().keyStepField(k).rect;
        pause();
        // The step's title goes in as free text, dropped at the centre of the field's rectangle as
        // a drag would be.
        ToolDragPayload::set(ToolTextFlags::FreeText, title);
        entry_->dropAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }

    void drop(int n, int flags, const std::string& value)
    {
        pause();
        ToolDragPayload::set(flags, value);
        entry_->putPayload(n);
    }

    void typeKeys(int n, const std::string& keys)
    {
        pause();
        engine_->selectField(n);
        for (char key : keys)
            entry_->typeKey(key);
    }

    bool pageHasTile(const std::string& word) const
    {
        const auto& layout = engine_->layout();
        for (int t = 1; t <= layout.tileCount(); ++t)
            if (layout.tile(t).page == engine_->pages().currentPage() && layout.tile(t).text == word)
                return true;
        return false;
    }

    void fill(int n, const TrialEntry& e)
    {
        const int type = engine_->layout().field(n).type;
        current().fields.push_back({n, QuestionTrial::fieldTypeName(type), e.text, {}, {}, {}, {}, {}});
        const std::string quoted = "\"" + e.text + "\"";
        // Keyword entries are made the same way whatever the field's type; a missing tile is
        // reported but still dropped.
        switch (e.kind) {
        case TrialEntry::Empty:
            return;
        case TrialEntry::Tile:
            if (!pageHasTile(e.text))
                problem(quoted + ": the page has no word tile \"" + e.text + "\"");
            drop(n, ToolTextFlags::Letter, e.text);
            return;
        case TrialEntry::Formula:
            drop(n, ToolTextFlags::Formula, e.text);
            return;
        case TrialEntry::Drop:
            dropHotSpot(n, e);
            return;
        case TrialEntry::Step:
            problem(quoted + ": field " + std::to_string(n) + " is no key-step field");
            return;
        default:
            break;
        }
        // A plain entry is what the field's type takes.
        switch (type) {
        case QuestionLayout::Letter:
            // A single lower-case letter is typed when no tile of that letter is on the page;
            // anything else is dropped as a tile, after noting a problem if the page lacks it.
            if (e.text.size() == 1 && e.text[0] >= 'a' && e.text[0] <= 'z' && !pageHasTile(e.text)) {
                typeKeys(n, e.text);
            } else {
                if (!pageHasTile(e.text))
                    problem(quoted + ": the page has no word tile \"" + e.text + "\"");
                drop(n, ToolTextFlags::Letter, e.text);
            }
            return;
        case QuestionLayout::Formula: {
            std::string why;
            // The plain text is parsed again as a formula entry, so it must be one even-length run
            // of hex digits; "0A1B" drops "0A1B".
            const auto parsed = TrialEntry::parse("formula " + e.text, why);
            if (parsed)
                drop(n, ToolTextFlags::Formula, parsed->text);
            else
                problem(quoted + ": a formula field takes a formula's raw data (hex)");
            return;
        }
        case QuestionLayout::Picture: {
            std::string why;
            const auto parsed = TrialEntry::parse("drop " + e.text, why);
            if (parsed)
                dropHotSpot(n, *parsed);
            else
                problem(quoted + ": a picture field takes \"drop N\"");
            return;
        }
        default:
            break;
        }
        std::string why;
        // Other field types take keys and units split using the session's decimal separator. A
        // text that does not split, such as one with an unknown unit, is reported and nothing is
        // entered.
        const auto keys = NumberKeys::split(e.text, session().decimalSeparator, why);
        if (!keys) {
            problem(quoted + ": " + why);
            return;
        }
        // The unit before the number is dropped before the keys are typed, and the unit after is
        // dropped after them.
        if (!keys->unitBefore.empty())
            drop(n, ToolTextFlags::Unit, keys->unitBefore);
        typeKeys(n, keys->keys);
        if (!keys->unitAfter.empty())
            drop(n, ToolTextFlags::Unit, keys->unitAfter);
    }

    void dropHotSpot(int n, const TrialEntry& e)
    {
        const int k = e.numbers.front();
        const auto& spots = engine_->hotSpots();
        // Only a framed hot spot that exists and sits on the current page can be dragged into the
        // field.
        if (k > static_cast<int>(spots.size()) || !spots[static_cast<std::size_t>(k - 1)].framed ||
            spots[static_cast<std::size_t>(k - 1)].page != engine_->pages().currentPage()) {
            problem("\"" + e.text + "\": hot spot " + std::to_string(k) +
                    " is no picture of this page that can be dragged");
            return;
        }
        drop(n, ToolTextFlags::Picture, std::to_string(k));
    }

    // What the fields hold as the block goes in.
    void recordTyped()
    {
        for (auto& f : current().fields) {
            if (f.number > 0) {
                // Numbered rows read their own field. The number-0 row is the key-step entry and
                // reads the block's key-step field, if the page has one.
                f.typed = withoutCursor(engine_->layout().field(f.number).text);
            } else if (const int k = blockKeyStepField(); k != 0) {
                f.typed = engine_->layout().keyStepField(k).text;
            }
        }
    }

    void blockClosed(QuestionEngine& engine, const MarkingChecker& checker, double marks)
    {
        // A close with no block recorded, or a second close of the same block, is ignored, so only
        // the first verdict is kept.
        if (result_.blocks.empty() || current().closed)
            return;
        QuestionTrial::Block& block = current();
        block.closed = true;
        block.marks = marks;
        result_.penaltyStep = engine.penaltyStep();
        // Notes are kept in order. Each other shown item sets the window, so the last one wins,
        // and an empty text means no window.
        for (const auto& shown : checker.lastShown()) {
            if (shown.kind == FeedbackPresenter::Kind::Note) {
                block.notes.push_back(shown.text);
                continue;
            }
            block.window = shown.text.empty() ? "none"
                           : shown.kind == FeedbackPresenter::Kind::Correct ? "correct"
                                                                             : "wrong";
            block.windowText = shown.text;
        }
        switch (block.shape.kind) {
        case QuestionTrial::BlockShape::KeyStep:
            if (block.fields.empty())
                block.fields.push_back({0, "key step", {}, {}, {}, {}, {}, {}});
            if (const int k = blockKeyStepField(); k != 0) {
                // For a key step, the compared answer is taken to be what the field held on
                // submit.
                block.fields.front().entered = block.fields.front().typed;
                block.fields.front().shown = engine.layout().keyStepField(k).text;
                block.fields.front().colour = colourName(engine.layout().keyStepField(k).colour);
            }
            break;
        case QuestionTrial::BlockShape::HotSpots:
            // There is one report row per checker answer, each carrying all clicks of the block. A
            // row is right only when the answer is correct and its unit is not wrong.
            for (const auto& a : checker.answers())
                block.fields.push_back({0, engine.multModeSize() > 0 ? "option group" : "hot spot", clicks_, {}, a.entered,
                                        {}, {}, a.correct && !a.unitWrong ? "right" : "wrong"});
            break;
        case QuestionTrial::BlockShape::Fields:
            // Fields left without an entry are listed too.
            for (int n = block.shape.firstField; n <= block.shape.lastField; ++n) {
                // A missing row is inserted before the first row with a higher number, so the list
                // stays in field order.
                auto at = std::find_if(block.fields.begin(), block.fields.end(),
                                       [n](const QuestionTrial::Field& f) { return f.number == n; });
                if (at == block.fields.end()) {
                    QuestionTrial::Field f;
                    f.number = n;
                    f.type = QuestionTrial::fieldTypeName(engine.layout().field(n).type);
                    at = block.fields.insert(
                        std::find_if(block.fields.begin(), block.fields.end(),
                                     [n](const QuestionTrial::Field& g) { return g.number > n; }),
                        f);
                }
                // Checker answers are numbered from 1 within the block: if the block starts at
                // field 4, field 6 is answer 3. Fields beyond the checker's count get no entered
                // value or unit.
                const int i = n - block.shape.firstField + 1;
                if (i <= static_cast<int>(checker.answers().size())) {
                    at->entered = checker.answer(i).entered;
                    at->unit = checker.answer(i).unit;
                }
                at->shown = withoutCursor(engine.layout().field(n).text);
                at->colour = colourName(engine.layout().field(n).colour);
            }
            break;
        }
    }
};

} // namespace

QuestionTrial::Result QuestionTrial::run(const std::string& script, const Settings& settings,
                                         const KeyStepTable& keySteps, const EntrySource& entries)
{
    // The session is shared state. It is reset before the trial's settings are written, and reset
    // again before returning.
    resetSession();
    SessionState& s = session();
    s.tier = static_cast<std::int16_t>(settings.tier);
    // A pass grade of 0 or below takes the tier's default; tier 1 gives 3.
    s.passGrade = static_cast<std::int16_t>(settings.passGrade > 0 ? settings.passGrade : defaultPassGrade(settings.tier));
    s.decimalSeparator = settings.decimalSeparator;
    s.runMode = 2;                      // testing: the question alone, its learning point a click away
    s.currentNode = 1;
    s.breakDueAt = 0xFFFFFFFF;
    Result result;
    result.passGrade = s.passGrade;
    {
        TrialRun run(settings, keySteps, result);
        run.run(script, entries);
    }
    ToolDragPayload::clear();
    resetSession();
    return result;
}

// Tier 1 starts at grade 3; every other tier starts at 2.
int QuestionTrial::defaultPassGrade(int tier) { return tier == 1 ? 3 : 2; }

std::string QuestionTrial::fieldTypeName(int type)
{
    switch (type) {
    case QuestionLayout::Number:
        return "number";
    case QuestionLayout::Letter:
        return "letter";
    case QuestionLayout::Picture:
        return "picture";
    case QuestionLayout::Formula:
        return "formula";
    default:
        return "other";
    }
}
