#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class ClipboardPort;

// What kind of value travels between the tools, the learning point and the answer fields. The bits
// may be combined: a number with its unit is Number | Unit.
namespace ToolTextFlags {
constexpr int Number = 1;    // a number as the calculator or a number field shows it
constexpr int FreeText = 2;  // a key-step title
constexpr int Unit = 4;      // a unit code, after the number or alone
constexpr int Letter = 8;    // a letter field's text or a word tile
constexpr int Picture = 16;  // a picture field's text or a hot-spot number
constexpr int Formula = 32;  // the raw data of a formula
}

// The one line the tools put on the system clipboard: "QuorvantaData", ",", the flags in decimal,
// ",", the value. Other programs see it as it is; the program's own readers take it apart.
struct ToolClipboardText {
    static constexpr std::string_view kTag = "QuorvantaData";
    // Values longer than this are cut when they are shown as readable text.
    static constexpr std::size_t kReadableLength = 99;

    int flags = 0;
    std::string value;

    // The tagged line.
    std::string text() const;
    static std::string make(int flags, std::string_view value) { return ToolClipboardText{flags, std::string(value)}.text(); }

    // The flags and the whole value of a tagged line. Nothing for plain text, and also for a line
    // that starts with the tag but has no flags field of digits between two commas: no writer makes
    // one, so it is taken for plain text rather than guessed at.
    static std::optional<ToolClipboardText> parse(std::string_view text);

    // Where the unit code starts in the value of a Number | Unit text, or npos. A unit code begins
    // with "<" or ">", which no number contains, so in a comma locale the comma inside the number
    // is not taken for the one before the unit; without such a pair the first comma counts.
    static std::size_t unitSeparator(std::string_view value);
};

// The readable form: number and unit in their written order (12.5cm, £3.20), a bare unit symbol,
// free text; question items alone give empty text. Anything without the tag comes back unchanged.
std::string decodeToolText(std::string_view text);

// Whether the text is a tagged line whose flags share at least one bit with the mask (greys out
// Paste in the context menus).
bool toolTextHasFlag(std::string_view text, int mask);

// decodeToolText of the clipboard's plain text (the notepad's Paste).
std::string clipboardDisplayText(const ClipboardPort& clipboard);
