#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// What a run code does. Each text surface (learning point, question page, feedback windows) has
// its own table from code letter to RunCode; one renderer draws all of them.
enum class RunAction {
    Plain,          // the run's text in the run's look
    TabStop,        // marker "^": remember the current x as the next tab stop
    TabMove,        // marker "T": move to the next remembered tab stop
    Columns,        // one character at each tab stop
    HelpWord,       // clickable words, entered in the renderer's word tables
    LinkWord,       // its first character names the target's subject and is not drawn
    KeyWord,        // "n,caption": the caption, or the key step's title for "*"
    RightHeading,   // a heading that ends at the right margin
    Custom          // drawn by the owner's MarkupRunHandler (answer fields, tiles, formulas)
};

enum class HeadingFont {
    None,
    Arial12,        // font "Arial" 12 point bold; the run is raised when the line's font is small
    Size12          // 12 point bold in the surface's own font
};

struct RunCode {
    RunAction action = RunAction::Plain;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<std::uint32_t> colour;   // &HBBGGRR
    HeadingFont heading = HeadingFont::None;
    int lowerBy = 0;                       // pixels the run is drawn lower
    bool lowerByFontSize = false;          // ... plus the surface's font size
    char closer = '#';
    // A run of this code without its closer stops the text with the missing-# message. Codes that
    // do not report it take the rest of the text as their run.
    bool reportsMissingClose = true;
};

// What the last character of a text asks for at the end of the line.
enum class LineSuffix { SameLine, ExtraLine, HalfLine };

class MarkupCodeSet {
public:
    static const MarkupCodeSet& learningPoint();
    static const MarkupCodeSet& question();
    static const MarkupCodeSet& feedback();

    MarkupCodeSet() = default;
    MarkupCodeSet& set(char code, const RunCode& run);
    MarkupCodeSet& set(std::initializer_list<char> codes, const RunCode& run);
    // Suffix characters in the order they are tested and removed.
    MarkupCodeSet& addSuffix(char character, LineSuffix meaning);

    // The run code for a letter; letters without an entry draw their run plainly.
    const RunCode& code(char letter) const;
    bool isMarker(char letter) const;
    const std::vector<std::pair<char, LineSuffix>>& suffixes() const { return suffixes_; }

    // On the question page an underlined run that starts with "_" (a blank to fill in) is drawn
    // twice, one pixel apart, for a thicker rule.
    bool thickBlankRules = false;
    // Learning-point headings are always black, whatever colour the text around them has.
    bool blackHeadings = false;

private:
    std::array<std::optional<RunCode>, 256> codes_{};
    std::vector<std::pair<char, LineSuffix>> suffixes_;
};
