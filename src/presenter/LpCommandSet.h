#pragma once
#include "platform/Scheduler.h"
#include "presenter/KeyPointStore.h"
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class LearningPointEngine;
class Surface;

// The "@" commands of learning-point scripts: one table from the lower-cased command word to its
// handler, and the state only the commands keep (marks, loops, the growing circle, the picture
// cycles). Handlers read the line's words from the program-wide scriptWords buffer.
class LpCommandSet {
public:
    static constexpr int kMarks = 11;           // mark numbers 0 to 10
    static constexpr int kLoopDepth = 10;
    static constexpr std::uint32_t kCircleColour = 0x300000;
    static constexpr const char* kNotANumber = "Not a number. ";
    static constexpr const char* kTwoArguments = "Required 2 args.";
    static constexpr const char* kNegativeX = "- for X co-ordinates for @at statement";
    static constexpr const char* kEndloopWithoutLoop = "@endloop without a @loop <counter> statement";
    static constexpr const char* kLoopTooDeep = "Too many nested @loop statements.";
    static constexpr const char* kUnknownAnimation = "Animation frame does not exist. ";
    static constexpr const char* kMissingHotSpotEnd = "Missing ";

    explicit LpCommandSet(LearningPointEngine& engine);
    ~LpCommandSet();

    // Carries out the command of the line just split; false when the word is not a command.
    bool run(const std::string& line);

    void reset();
    // Stops the growing circle (the pupil skipped ahead); the whole outline is drawn instead.
    void finishCircle();
    bool circleRunning() const { return circleTimer_ != 0; }
    // Draws a saved key point's circle again, on the page or on its printed miniature.
    void redrawCircle(int keyPoint, Surface& onto);
    // The key point shown has changed: its picture cycle (if any) takes over.
    void keyPointShown();

    // A text read as a number the way the scripts' arguments are tested (sign, digits, one point).
    static bool isNumeric(const std::string& text);

private:
    using Handler = void (LpCommandSet::*)();
    LearningPointEngine& e_;
    std::unordered_map<std::string, Handler> table_;
    std::string line_;

    std::array<std::array<std::int16_t, 2>, kMarks> marks_{};
    struct Loop {
        int resumeAt = 0;
        std::int16_t remaining = 0;
    };
    std::vector<Loop> loops_;
    Scheduler::TimerId circleTimer_ = 0;
    KeyPointCircle growing_;

    struct PictureCycle {
        int intervalMs = 1000;
        std::vector<std::string> names;
        int next = 1;
        int x = 0;
        int y = 0;
    };
    std::array<PictureCycle, 19> cycles_{};
    Scheduler::TimerId cycleTimer_ = 0;

    // Handlers, one per command word.
    void at();
    void atGraphic();
    void picture();
    void circle();
    void markPos();
    void goPos();
    void loop();
    void endloop();
    void loopPrint();
    void wait();
    void waitForAnimationToFinish();
    void waitForSoundToFinish();
    void waitForBothToFinish();
    void prompt();
    void keyPoint();
    void method();
    void definition();
    void seeAlso();
    void hotSpotBegin();
    void hotSpotEnd();
    void hotSpotPopup();
    void animate();
    void playSoundFile();
    void slowEngineDown();

    // Reads @at and @atGraphic arguments into x and y (relative, absolute or unchanged); false after
    // reporting a script error.
    bool coordinates(std::int16_t& x, std::int16_t& y);
    void circleTick();
    void startPictureCycle();
    void cycleTick();
    void restartCycleTimer(int intervalMs);
    int markNumber() const;
};
