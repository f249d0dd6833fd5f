#pragma once
#include "authoring/trial/TrialEntry.h"
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class KeyStepTable;

// One pupil's go at a question script, run headless through the program's own question engine,
// answer entry and marking: at every answer block the entries are made as the pupil would make
// them (keys typed, units, tiles, formulas and key steps dropped, hot spots clicked), the block is
// submitted, and what the pupil then sees is recorded.
class QuestionTrial {
public:
    struct Settings {
        int tier = 1;                   // 1 Higher, 2 Intermediate, 4 Foundation
        int passGrade = 0;              // 1-5; 0 takes the tier's default
        char decimalSeparator = '.';
        // A media volume (the folder that holds brindlemath/): pictures are drawn from it. Without
        // one the question runs without pictures, which marking does not need.
        std::optional<std::filesystem::path> volume;
    };

    // The answer block that waits for the pupil.
    struct BlockShape {
        enum Kind { Fields, KeyStep, HotSpots };
        int number = 0;                 // 1 for the question's first block
        int page = 1;
        Kind kind = Fields;
        int firstField = 1;             // Fields: the block's answer fields, question-wide numbers
        int lastField = 0;
        int hotSpots = 0;               // HotSpots: how many the block has
        int fieldCount() const { return lastField - firstField + 1; }
    };

    struct Field {
        int number = 0;                 // question-wide (a key-step field or hot spot: 0)
        std::string type;               // number, letter, picture, formula, other, key step, hot spot
        std::string entry;              // the entry given for it
        std::string typed;              // what the field held when the block was submitted
        std::string entered;            // the answer as the checker compared it
        std::string unit;               // the unit marker compared with it
        std::string shown;              // what the field shows after marking
        std::string colour;             // right, wrong; empty when nothing is coloured
    };

    struct Block {
        BlockShape shape;
        std::vector<Field> fields;
        std::vector<std::string> notes; // advice notes, in the order shown
        std::string window;             // correct, wrong, none (an empty text shows no window)
        std::string windowText;
        double marks = 0;
        bool closed = false;            // its result has been shown
    };

    struct Result {
        std::vector<Block> blocks;
        bool finished = false;          // the end of the question ran
        double score = 0;               // after the learning-point penalty
        int penaltyStep = 0;            // when the last block closed
        int weightScore = 0;
        int tierWeight = 1;
        int passGrade = 0;
        bool passes = false;
        std::vector<std::string> messages;  // message boxes the engine showed
        std::vector<std::string> problems;  // entries that could not be made as given
    };

    // The entries of the block that waits; nothing when there are none (the run stops there).
    using EntrySource = std::function<std::optional<std::vector<TrialEntry>>(const BlockShape&)>;

    // `script` is course bytes (code page 1252, CR LF lines).
    static Result run(const std::string& script, const Settings& settings, const KeyStepTable& keySteps,
                      const EntrySource& entries);

    // The pass grade a new learner of the tier starts with.
    static int defaultPassGrade(int tier);
    // A field type as the report names it.
    static std::string fieldTypeName(int type);
};
