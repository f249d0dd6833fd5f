#pragma once
#include "core/Services.h"
#include "platform/graphics/SpriteDrawer.h"
#include "platform/graphics/SpriteMask.h"
#include "platform/graphics/Surface.h"
#include "questions/ActionIcon.h"
#include "questions/AnswerBlock.h"
#include "questions/QuestionIcons.h"
#include "questions/QuestionLayout.h"
#include "questions/QuestionPages.h"
#include "questions/QuestionPictures.h"
#include "questions/QuestionScript.h"
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class AnswerChecker;
class FeedbackPresenter;
class QuestionCourse;
class QuestionDialogs;
class QuestionFormulaField;
class QuestionRenderer;
class QuestionRunControl;
class QuestionTools;
struct ScriptWords;

// Who the question page works with. Every pointer may stay empty: the engine then uses its own
// default (see each interface), so a question runs end to end on its own.
struct QuestionPorts {
    QuestionRunControl* runControl = nullptr;
    QuestionCourse* course = nullptr;
    AnswerChecker* checker = nullptr;
    FeedbackPresenter* feedback = nullptr;
    QuestionDialogs* dialogs = nullptr;
    QuestionTools* tools = nullptr;
};

// Runs a question script on the question page's surface: text through the question renderer,
// pictures, hot spots, answer blocks and their outcomes, up to twelve pages, and the end of the
// question with its score. It stops at every answer block until the pupil submits.
class QuestionEngine {
public:
    static constexpr int kWidth = 261;
    static constexpr int kHeight = 321;
    static constexpr int kMaxHotSpots = 110;
    static constexpr int kMarks = 11;
    static constexpr const char* kTextBufferFull = "Can't add any more to text buffer. Increase constant keyMaxT";
    static constexpr const char* kEndLoopWithoutLoop = "@endloop without a @loop <counter> statement";
    static constexpr const char* kNoWeightScore =
        "Set the weight score for this question using command @weight <number>, <L>,<I>,<H>";
    static constexpr std::array<int, 4> kPenaltyTable{0, 20, 40, 100};

    struct HotSpot {
        std::array<std::string, 4> pictures;   // normal, selected, two marking pictures
        int page = 1;
        int picture = 0;                       // position among the page's pictures
        int state = 0;                         // 0 not selected, -1 selected
        bool framed = false;
        QuestionLayout::Rect frame;
    };

    // `docked`: the question window of the work area; the copy in the floating window books no
    // score and offers no way on.
    QuestionEngine(const Services& services, QuestionPorts ports = {}, bool docked = true);
    ~QuestionEngine();
    QuestionEngine(const QuestionEngine&) = delete;
    QuestionEngine& operator=(const QuestionEngine&) = delete;

    // --- The run control's operations ---
    void setScript(const std::string& script);
    void reset();
    // Runs script lines until the engine waits for an answer, halts or reaches the end.
    void processCommands();

    // --- Drawing ---
    Surface& surface() { return surface_; }
    // Draws a new text line of the page at the current position, or with `reprint` every stored
    // line of the page again.
    void printText(const std::string& text, bool reprint = false);
    // Shows the current page again from its stored content.
    void redrawPage();
    void drawPageIcons();
    void drawActionIcon(bool pressed = false);
    ActionLook actionLook();
    // Marking a hot spot: the page picture at `position` shows `name` from now on.
    void hsPlot(int position, const std::string& name);
    // Draws a content picture at (x, y) and keeps it as a picture of the page; its position there.
    int placePicture(const std::string& name, int x, int y);
    void drawField(int n);
    void drawKeyStepField(int n);

    // --- Pages ---
    QuestionPages& pages() { return pages_; }
    void showPreviousPage();
    void showNextPage();
    bool onLastPage() const { return pages_.currentPage() == pages_.lastPage(); }

    // --- Fields ---
    QuestionLayout& layout() { return layout_; }
    AnswerBlock& block() { return block_; }
    int currentField() const { return currentField_; }
    // Makes field n current and shows the marker on it where the page allows it; with no n the
    // marker comes back where the pupil fills the block in.
    void selectField(int n);
    // The key-step field of the open key-step block, or 0.
    int blockKeyStepField() const;
    void hideFieldMarker() { markerShown_ = false; }
    void showMarkerOn(const QuestionLayout::Rect& rect);
    bool fieldMarkerShown() const { return markerShown_; }
    // The marker's outline (one pixel larger than the field) when it shows.
    QuestionLayout::Rect fieldMarker() const;
    // The pupil submits the open answer block.
    void submit();
    bool mayEnterAnswers() const;

    // --- Engine state ---
    bool engineActive() const { return engineActive_; }
    bool engineBusy() const { return engineBusy_; }
    bool waitingForAnswer() const { return waitingForAnswer_; }
    bool halted() const { return halted_; }
    bool questionDone() const { return questionDone_; }
    bool submitReady() const { return submitReady_; }
    bool answerShown() const { return answerShown_; }
    std::uint32_t lastRunEnd() const { return lastRunEnd_; }
    int linesRun() const { return script_.linesRun(); }
    bool docked() const { return docked_; }
    bool actionMeansMenu() const { return actionMeansMenu_; }

    // --- Text and picture position ---
    int inputWidth() const { return inputWidth_; }
    int textGap() const { return textGap_; }
    int graphicX() const { return graphicX_; }
    int graphicY() const { return graphicY_; }
    bool calculatorDisabled() const { return calculatorDisabled_; }
    bool stripTrailingZeros() const { return stripTrailingZeros_; }
    bool keepLeadingZeros() const { return keepLeadingZeros_; }
    void setKeepLeadingZeros(bool on) { keepLeadingZeros_ = on; }

    // --- Hot spots ---
    const std::vector<HotSpot>& hotSpots() const { return hotSpots_; }
    bool hotSpotMode() const { return hotSpotMode_; }
    bool hotSpotFieldMode() const { return hotSpotFieldMode_; }
    int multModeSize() const { return multModeSize_; }
    // The hot spot (0-based) of the current page under the point; -1 when none.
    int hotSpotAt(int x, int y) const;
    // Marking has shown the hot spots of `page`: they stop reacting to clicks but keep their look.
    void retireHotSpots(int page);
    // Marking moves the picture position while it redraws hot spots and puts it back afterwards.
    void setGraphicPosition(int x, int y) { graphicX_ = x; graphicY_ = y; }
    // A click on hot spot k: selects it (in option groups, instead of the group's selected one) or
    // switches it, and redraws what changed. Framed hot spots and hot spots without a picture for
    // their present state do not react.
    void clickHotSpot(int k);

    // --- Score ---
    double questionScore() const { return questionScore_; }
    int weightScore() const { return weightScore_; }
    int tierWeight() const { return tierWeight_; }
    int penaltyStep() const { return penaltyStep_; }
    void setPenaltyStep(int step) { penaltyStep_ = step; }
    bool lpViewed() const { return lpViewed_; }
    void setLpViewed(bool on) { lpViewed_ = on; }
    const std::string& formulaText() const { return formulaText_; }
    // The page's side of the equation editor (formula fields).
    QuestionFormulaField& formulaField() { return *formulaField_; }

    // --- Collaborators ---
    const Services& services() const { return services_; }
    QuestionRunControl& runControl() { return *ports_.runControl; }
    QuestionCourse& course() { return *ports_.course; }
    AnswerChecker& checker() { return *ports_.checker; }
    FeedbackPresenter& feedback() { return *ports_.feedback; }
    QuestionDialogs& dialogs() { return *ports_.dialogs; }
    QuestionTools& tools() { return *ports_.tools; }
    SpriteDrawer& sprites() { return sprites_; }
    QuestionIcons& icons() { return icons_; }
    QuestionPictures& pictures() { return pictures_; }

    // The learn icon of an unfinished question, or the way on from a finished one.
    void actionIconClicked();
    // Shows a script error with the line count and halts the engine.
    void scriptError(const std::string& message);
    // The renderer's report that a page has no room for another text line.
    void textBufferFull();

private:
    using Handler = void (QuestionEngine::*)(const ScriptWords&);
    static const std::unordered_map<std::string, Handler>& commandTable();

    const Services services_;
    QuestionPorts ports_;
    struct Defaults;
    std::unique_ptr<Defaults> defaults_;
    const bool docked_;

    Surface surface_{kWidth, kHeight};
    SpriteMask mask_;
    SpriteDrawer sprites_;
    QuestionPictures pictures_;
    QuestionIcons icons_;
    QuestionPages pages_;
    QuestionLayout layout_;
    QuestionScript script_;
    AnswerBlock block_;
    std::unique_ptr<QuestionRenderer> renderer_;
    std::unique_ptr<QuestionFormulaField> formulaField_;

    bool engineActive_ = false;
    bool engineBusy_ = false;
    bool waitingForAnswer_ = false;
    bool halted_ = false;
    std::uint32_t lastRunEnd_ = 0;
    bool questionDone_ = false;
    bool submitReady_ = false;
    bool answerShown_ = false;
    bool actionMeansMenu_ = false;
    bool lpViewed_ = false;

    int graphicX_ = 0;
    int graphicY_ = 0;
    int lastPicture_ = 0;
    int specialPictureCount_ = 0;
    int specialPictureIndex_ = 0;
    std::array<int, kMarks> markX_{};
    std::array<int, kMarks> markY_{};
    int textGap_ = -1;
    int inputWidth_ = 0;
    int leftPageX_ = 0;          // the text position when the pupil paged back from the last page
    int leftPageY_ = 0;

    std::vector<HotSpot> hotSpots_;
    bool hotSpotMode_ = false;
    bool hotSpotFieldMode_ = false;
    int multModeSize_ = 0;

    int currentField_ = -5;
    bool markerShown_ = false;
    QuestionLayout::Rect markerRect_;
    std::string formulaText_;

    bool calculatorDisabled_ = false;
    bool stripTrailingZeros_ = true;
    bool keepLeadingZeros_ = false;
    double questionScore_ = 0;
    int weightScore_ = 0;
    int tierWeight_ = 1;
    int penaltyStep_ = 0;
    std::string backgroundName_;

    friend class QuestionRenderer;

    void runLine(const std::string& line);
    void finishScript();
    void endOfQuestion();
    void closeBlock();
    void drawBackground();
    void fillKeyStepsViewer();
    bool isLastInRun();
    int drawContentPicture(const std::string& name, bool keep);
    void moveText(int x, int y);
    bool stopCollecting();
    bool answerJudged();

    // Command handlers, one per script command.
    void cmdNewPage(const ScriptWords& w);
    void cmdBoxLine(const ScriptWords& w);
    void cmdInputWidth(const ScriptWords& w);
    void cmdAt(const ScriptWords& w);
    void cmdAtGraphic(const ScriptWords& w);
    void cmdMultMode(const ScriptWords& w);
    void cmdTextGap(const ScriptWords& w);
    void cmdPicture(const ScriptWords& w);
    void cmdSpecialPicture(const ScriptWords& w);
    void cmdLoop(const ScriptWords& w);
    void cmdEndLoop(const ScriptWords& w);
    void cmdHsPicture(const ScriptWords& w);
    void cmdConvert(const ScriptWords& w);
    void cmdDisableCalculator(const ScriptWords& w);
    void cmdQuestion(const ScriptWords& w);
    void cmdMarkPos(const ScriptWords& w);
    void cmdStripTrailingZeros(const ScriptWords& w);
    void cmdGoPos(const ScriptWords& w);
    void cmdKeyPointAnswer(const ScriptWords& w);
    void cmdCells(const ScriptWords& w);
    void cmdAnswer(const ScriptWords& w);
    void cmdLabel(const ScriptWords& w);
    void cmdGoto(const ScriptWords& w);
    void cmdFbmGoto(const ScriptWords& w);
    void cmdKeyPointFeedback(const ScriptWords& w);
    void cmdCheck(const ScriptWords& w);
    void cmdFeedback(const ScriptWords& w);
    void cmdFeedbackC(const ScriptWords& w);
    void cmdWeightingScore(const ScriptWords& w);
};
