#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the pupil does to one answer field, or to a whole answer block, when the course tool runs
// a question ("try", "check --answers"). Entries are course bytes: readable input goes through
// SourceText first, so "{^2}", "²" and "{/}" mean what they mean in scripts. The syntax is in
// authoring/README.md.
struct TrialEntry {
    enum Kind {
        Empty,          // the field is left as it is
        Plain,          // what the field's type takes: keys (with a unit), a word tile, a formula
        Tile,           // a word tile dropped on the field
        Formula,        // a formula's raw data (hex) dropped on a formula field
        Drop,           // hot spot n dragged into a picture field
        Step,           // key step n dropped into the key-step field
        Click,          // hot spots of the block clicked (1 = the block's first)
        LearningPoint,  // the learning point opened (its penalty accepted) before submitting
    };

    Kind kind = Empty;
    std::string text;        // as written; for Tile the word, for Formula the hex
    std::vector<int> numbers;

    // Whether the entry stands for one field (or the key-step field) of the block.
    bool fillsField() const { return kind != Click && kind != LearningPoint; }

    // One entry; nothing, with the reason, when it cannot be read.
    static std::optional<TrialEntry> parse(std::string_view text, std::string& why);
    // Entries separated by ";" (blanks around them do not count). An empty text is no entry.
    static std::optional<std::vector<TrialEntry>> parseList(std::string_view text, std::string& why);
};

// A number field's entry split into what the pupil does: a unit dropped before the number
// ("£", "-£"), the keys typed ("X" starts standard form, "-" after it makes the exponent
// negative) and a unit dropped after the number. Standard form may be written as the field
// shows it (3.4×10{^04}) or as keys (3.4X04).
struct NumberKeys {
    std::string unitBefore;  // unit code ("<£") or empty
    std::string keys;
    std::string unitAfter;   // unit code (">cm") or empty

    // Nothing, with the reason, when the text holds something that is neither a key nor a unit
    // of the units palette.
    static std::optional<NumberKeys> split(std::string_view text, char decimalSeparator, std::string& why);
};
