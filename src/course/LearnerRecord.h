#pragma once
#include "core/SessionState.h"
#include "course/CoursePosition.h"
#include "course/ScoreTable.h"
#include <array>
#include <cstdint>
#include <string>

// Everything kept about one learner that does not live in SessionState: the topic-menu
// selections, the marks, the exam in progress and the notepad. Together with the (L) fields of
// SessionState it is the learner file (LearnerFile).
struct LearnerRecord {
    static constexpr const char* kVersion = "V.1.02";
    static constexpr const char* kSignature = "Quorvanta";
    static constexpr std::size_t kNotepadLength = 8000;

    std::string version = kVersion;
    std::string signature = kSignature;
    // Per (s, g, t, o): bit 0 checked, bit 1 something below is checked.
    std::array<std::uint8_t, ScoreTable::kPositions> selectionTable{};
    ScoreTable scores;
    std::array<std::int16_t, 27> utilityPlacement{};
    std::array<std::int16_t, 16> examQuestions{};
    std::array<std::uint8_t, 16> examWeights{};
    std::array<float, 16> examResults{};
    std::uint8_t examPosition = 0;
    VBool examBuilt = kFalse;
    // Per (s, g, t, o): which of the learning point's two questions comes next (0 or 1).
    std::array<std::uint8_t, ScoreTable::kPositions> questionToggle{};
    // Up to 8000 bytes; the file pads it with blanks to exactly 8000.
    std::string notepadText;

    // Reserved fields are kept as read so that a file is written back byte for byte.
    std::int16_t reservedPreference = 0;
    std::int16_t reservedAfterDoneCount = 0;
    std::array<std::int16_t, 5> reservedMoreState{};

    // Checked access; positions outside the table read as 0 and are never written.
    std::uint8_t selection(CoursePosition p) const;
    void setSelection(CoursePosition p, std::uint8_t value);
    std::uint8_t toggle(CoursePosition p) const;
    void setToggle(CoursePosition p, std::uint8_t value);

    // A new learner's record (newUserProfile): every field of the learner file, in the record and
    // in the session, takes a new learner's value; the session's other fields stay.
    void newUserProfile(SessionState& state);
    // A new learner's topic-menu selections.
    void resetSelections();
    // The preference defaults, also the Defaults button of the preferences dialog.
    static void resetPreference(SessionState& state);

    bool operator==(const LearnerRecord&) const = default;
};
