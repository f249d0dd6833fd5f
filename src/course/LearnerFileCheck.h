#pragma once

struct LearnerRecord;
struct SessionState;

// The values of a learner file that was read whole, checked before the program uses them: a
// file written by hand, by a faulty copy or by a hostile one must never show nonsense.
//
// The marks (score totals, weights, marks, percentages), the tier and whether a tier was chosen
// are the learner's record itself: a value no learner file can hold there makes the file damaged.
// Everything else is a setting or a place the program can start afresh from: a value out of its
// range is set back to a new learner's value, together with the fields that belong with it
// (the whole run position, the whole exam, all selections, all question toggles, the topic-menu
// position; each preference on its own).
class LearnerFileCheck {
public:
    enum class Verdict {
        Sound,     // every value in its range
        Repaired,  // some values were set back to a new learner's values
        Damaged    // values no learner file can hold; nothing may be used
    };

    // Checks and, where it can, repairs the record and the learner-file fields of state.
    static Verdict check(LearnerRecord& record, SessionState& state);
};
