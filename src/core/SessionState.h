#pragma once
#include <QPointer>
#include <array>
#include <cstdint>
#include <string>

class QObject;

// Booleans of the program's data are 16-bit: -1 true, 0 false, also in files.
using VBool = std::int16_t;
constexpr VBool kTrue = -1;
constexpr VBool kFalse = 0;
inline VBool vbool(bool b) { return b ? kTrue : kFalse; }

// The one process-wide record through which the windows coordinate. Fields marked (L) are also
// fields of the learner record and are saved in the learner file.
struct SessionState {
    // --- Run control ---
    std::string runState = "options";   // (L) "options", "LP" or "Q"
    std::int16_t runMode = 0;           // (L) 0 none, 1 training, 2 testing, 3 exam
    std::int16_t currentNode = 0;       // (L) node of the active item; 0 none; 1 restarts the walk
    std::int16_t previousNode = 0;      // (L)
    std::string currentScript;          // the script text last loaded
    std::string scriptPath;             // path below MediaRoot of the script last located
    std::string scriptNodeType;         // node type of scriptPath, as decimal text
    VBool lpShown = kFalse;
    VBool questionShown = kFalse;
    VBool fastForward = kFalse;
    VBool fastEngine = kFalse;
    std::int16_t examSecondsLeft = -1;  // (L)
    std::uint32_t breakDueAt = 0;       // millisecond tick of the next break reminder
    VBool closing = kFalse;
    char decimalSeparator = '.';

    // --- Course walk (all L) ---
    std::array<std::int16_t, 5> walkCursor{};   // [1] area, [2] group, [3] topic, [4] learning point
    std::int16_t walkDepth = 0;
    std::int16_t indexSubject = 0;
    std::int16_t runPattern = 1;                // 1 run all checked, 2 run only the selected item
    std::array<std::int16_t, 5> walkTarget{};   // [0] reserved; 0 at a level means any

    // --- Learner, preferences and topic-menu position (all L) ---
    std::int16_t tier = 0;                      // 1 Higher, 2 Intermediate, 4 Foundation
    std::int16_t passGrade = 0;                 // 1-5
    VBool learnerReady = kFalse;
    std::int16_t changeTierMode = 0;            // 0 new learner, -1 change the tier
    VBool useTutor = kTrue;
    VBool backgroundColour = kTrue;
    VBool synchronisedText = kTrue;
    VBool maskPresentation = kFalse;
    VBool useWeighting = kFalse;
    VBool playSound = kTrue;
    VBool autoOpen = kTrue;
    std::int16_t scoreView = 1;                 // 1 training marks, 2 testing marks
    std::int16_t menuLevel = 1;
    std::array<std::int16_t, 5> menuPath{};
    VBool wholeCourse = kFalse;
    VBool carriedOver = kFalse;

    // --- Learner file (not saved in it) ---
    std::string dataFilePath;
    std::string dataFileTitle;
    VBool dataDirty = kFalse;
    VBool lastSaveSucceeded = kFalse;

    // --- Context menu, help, clipboard and drag ---
    QPointer<QObject> contextTarget;
    std::int16_t clipboardTarget = 0;           // 1 question, 2 calculator, 3 units, 4 key steps, 5 LP, 6 key-step menu
    std::string helpTopic;
    std::string helpName;
    std::int16_t dragFlags = 0;                 // tool text flags of the item being dragged; 0 nothing
    std::string dragValue;

    // --- Question and tool flags ---
    VBool formulaFieldActive = kFalse;
    VBool anotherQuestion = kFalse;
    std::string feedbackMessage;
    QPointer<QObject> feedbackAsker;

    // Screen position of the pointer, read every 50 ms by the main window for hover looks.
    int cursorX = 0;
    int cursorY = 0;
};

// The program's session record.
SessionState& session();
// Puts every field back to its start value (tests run many sessions in one process).
void resetSession();
