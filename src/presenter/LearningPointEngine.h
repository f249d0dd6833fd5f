#pragma once
#include "core/Services.h"
#include "platform/Scheduler.h"
#include "platform/graphics/SpriteDrawer.h"
#include "platform/graphics/SpriteMask.h"
#include "platform/graphics/Surface.h"
#include "presenter/HotSpotTable.h"
#include "presenter/KeyPointStore.h"
#include "presenter/LpCommandSet.h"
#include "presenter/MarkupRenderer.h"
#include "presenter/PagePictures.h"
#include "presenter/PanelButtons.h"
#include "presenter/SpeechPlayer.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CourseLinks;
class KeyStepMenuPort;
class PageClickPort;
class PrinterPort;
class RunControl;
class TutorStage;
struct SessionState;

// Runs a learning-point script ("fuel") line by line onto its page surface: text through the
// renderer, "@" commands through the command set, pauses for time, the tutor, speech and the
// pupil, key points with their store, the panel buttons and the end of the learning point.
// It has no window: frmRealLP shows its surface and hands it the pupil's clicks.
class LearningPointEngine {
public:
    static constexpr int kWidth = 261;
    static constexpr int kHeight = 321;
    static constexpr int kTutorBoxTop = 230;
    static constexpr const char* kUnknownCommand = "Don't reconize command ";
    static constexpr const char* kTooManyKeyPoints = "Too many key points.";
    static constexpr int kSeeAlsoCapacity = 20;

    struct Hooks {
        RunControl* run = nullptr;
        CourseLinks* course = nullptr;
        TutorStage* tutor = nullptr;          // none: a stage that only keeps the animations' time
        KeyStepMenuPort* keyStepMenu = nullptr;
        PageClickPort* pageClicks = nullptr;
    };

    // courseWindow: the docked window of the course run (Do Question goes back to the run
    // control); otherwise the second window opened from links and the index.
    LearningPointEngine(const Services& services, Hooks hooks, bool courseWindow = true);
    ~LearningPointEngine();
    LearningPointEngine(const LearningPointEngine&) = delete;
    LearningPointEngine& operator=(const LearningPointEngine&) = delete;

    // --- Operations of the window ---
    void setScript(const std::string& script);
    void reset();
    void processCommands();
    void changeKeyPoint(int n);
    void jump(int n);
    void returnToMenu();
    // "Repeat speech": the next stored sound of the speaker (0: the one the pupil last clicked).
    void replaySound(int speaker = 0);
    void setReplaySpeaker(int speaker) { replaySpeaker_ = speaker == 2 ? 2 : 1; }
    int replaySpeaker() const { return replaySpeaker_; }
    // The speaker (1 or 2) whose click area on the tutor holds the point; 0 when none does.
    int speakerAt(int x, int y) const;
    // The preferences changed: the tutor is drawn again, or the tutor box cleared.
    void showTutor();
    int subjectArea() const;
    void stopSound() { speech_.stop(); }
    // The page was covered: draws pictures, text, panel and tutor again.
    void redrawPage();
    // Prints every key point as a miniature of the page it left (LpPrintout): its pictures, text
    // and circle on white paper, no background, tutor or panel. The key point on show is shown
    // again afterwards. False when the printer refused a miniature; the document is the caller's.
    bool printout(PrinterPort& printer, const std::string& learningPointName);

    // --- Pupil ---
    // Clicks on the page in surface pixels. A button press shows the pressed look; the release
    // over the same button clicks it.
    void mouseDown(int x, int y, bool rightButton);
    void mouseUp(int x, int y, bool rightButton);
    // While the mouse button is held: the pointer's position for the pressed look.
    void moveOut(int x, int y);
    void Forward_click(bool rightButton = false);
    void backward_Click();
    void keySteps_Click();
    void doQuestion_click();
    // A hot spot of the key point on show: runs its lines (again). Its run may pause (a wait, a
    // growing circle, the tutor or speech); the learning point carries on from where it was only
    // once the hot spot's lines have reached their end.
    void runHotSpot(int index);
    bool hotSpotRunning() const { return inHotSpot_; }

    // --- State, for the window and the tests ---
    Surface& surface() { return surface_; }
    MarkupRenderer& renderer() { return renderer_; }
    PanelButtons& panel() { return panel_; }
    const KeyPointStore& keyPoints() const { return keyPoints_; }
    const PagePictures& pictures() const { return pictures_; }
    HotSpotTable& hotSpots() { return hotSpots_; }
    const std::vector<std::string>& seeAlso() const { return seeAlso_; }
    SpeechPlayer& speech() { return speech_; }
    TutorStage& tutor() { return *tutor_; }
    int keyPointCount() const { return keyPoints_.count(); }
    int currentKeyPoint() const { return currentKeyPoint_; }
    int linesRun() const { return linesRun_; }
    int scriptPosition() const { return scriptPos_; }
    const std::string& script() const { return script_; }
    bool halted() const { return engineHalted_; }
    bool promptReached() const { return promptReached_; }
    bool scriptRemains() const { return scriptRemains_; }
    bool processorOn() const;
    bool waitingForSound() const { return waitingForSound_; }
    bool waitingForAnimation() const { return waitingForAnimation_; }
    bool courseWindow() const { return courseWindow_; }
    int graphicX() const { return graphicX_; }
    int graphicY() const { return graphicY_; }

    // Told after the surface changed, so that a window can show it.
    void setChangedHandler(std::function<void()> handler) { changed_ = std::move(handler); }
    void setCourseWindow(bool courseWindow) { courseWindow_ = courseWindow; }
    // Told when the page waits for the pupil with a whole key point on show (one just finished,
    // or another one shown again), so that its text can be read out.
    void setPupilsTurnHandler(std::function<void()> handler) { pupilsTurn_ = std::move(handler); }

private:
    friend class LpCommandSet;

    Services services_;
    Hooks hooks_;
    bool courseWindow_;
    std::unique_ptr<TutorStage> ownTutor_;
    TutorStage* tutor_;
    SessionState& state_;

    Surface surface_{kWidth, kHeight};
    SpriteMask mask_;
    SpriteDrawer sprites_;
    MarkupRenderer renderer_;
    PagePictures pictures_;
    PanelButtons panel_;
    SpeechPlayer speech_;
    KeyPointStore keyPoints_;
    HotSpotTable hotSpots_;
    LpCommandSet commands_;
    std::vector<std::string> seeAlso_;
    std::function<void()> changed_;
    std::function<void()> pupilsTurn_;
    std::string backgroundFile_;
    int replaySpeaker_ = 1;

    // Script state.
    std::string script_;
    int scriptPos_ = 1;        // 1-based position of the next line
    int lineStart_ = 1;
    std::int16_t linesRun_ = 0;

    // Engine control.
    bool engineHold_ = false;
    bool keepLine_ = false;
    bool engineHalted_ = false;
    bool waitingForSound_ = false;
    bool waitingForAnimation_ = false;
    bool promptReached_ = false;
    bool scriptRemains_ = true;
    bool skipToPrompt_ = false;
    bool leaving_ = false;
    bool inHotSpot_ = false;
    bool hotSpotRepeat_ = false;
    bool hotSpotPending_ = false;
    bool hotSpotDone_ = false;
    Scheduler::TimerId processor_ = 0;
    std::uint32_t processorDueAt_ = 0;

    // What a running hot spot interrupted, put back when its lines have run.
    struct InterruptedRun {
        int scriptPos = 1;
        int lineStart = 1;
        int x = 0;
        int y = 0;
        int lineStartX = 0;
        std::int16_t graphicX = 0;
        std::int16_t graphicY = 0;
        bool held = false;
        bool keptLine = false;
        bool waitingForSound = false;
        bool waitingForAnimation = false;
        bool resumeDue = false;      // a timer or a growing circle was about to carry on
        int resumeInMs = 1;
    };
    InterruptedRun interrupted_;

    // Key points and graphics.
    int currentKeyPoint_ = 0;
    int keyPointAreaX_ = 0;
    int keyPointAreaY_ = 0;
    int fixedPictureCount_ = 0;
    bool areaWiped_ = false;
    std::int16_t graphicX_ = 0;
    std::int16_t graphicY_ = 0;

    int scriptLength() const { return static_cast<int>(script_.size()); }
    void runLine(const std::string& line);
    void textLine(const std::string& line);
    void endOfScript();

    // Pauses.
    void hold(bool keepLine);
    void switchProcessorOn(int intervalMs = 1);
    void switchProcessorOff();
    bool waitForAnimation();
    bool waitForBoth();
    void animationEnded();
    void playWav(const std::string& name, bool storeIt);
    void speechEnded();
    void updateTutorPace();

    // Key points.
    bool startKeyPoint(const std::string& title, int kind);
    void prompt();
    void saveKeyPoint();
    void endKeyPoint();
    void showKeyPoint(int n);
    void wipeKeyPointArea();
    void updateButtonsForShownKeyPoint();
    void skipToPrompt();

    // Drawing.
    void drawBackGround();
    void drawPagePictures(Surface& onto);
    // Key point n drawn as the page showed it, on white, LpPrintLayout::kDrawingSize pixels square.
    QImage keyPointMiniature(int n, const FontChoice& font);
    void drawPanel();
    void setDoQuestionState();
    void refresh();
    void pupilsTurn();
    void defineHotSpot(const QRect& area);
    void reportError(const std::string& message);
    // After a script error nothing more of the script runs, but the key points shown so far can
    // still be gone through and the learning point left.
    void haltedByError();
    void finishHotSpot();
    // A panel button or the key-step menu takes over while a hot spot's run is paused: the rest of
    // its lines are dropped and the learning point is back where the hot spot found it.
    void abandonHotSpot();
    void fastForwardFinished();
};
