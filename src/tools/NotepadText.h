#pragma once
#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

// The notepad's text in its three forms: as the learner record keeps it (at most 8000
// code-page-1252 bytes, padded with blanks in the file), as the text box shows it (Unicode, one
// "\n" a line) and as it is stored from the box (CR LF line ends, the last 8000 bytes).
class NotepadText {
public:
    static constexpr std::size_t kLength = 8000;

    // The record's text for the text box: the file's padding blanks are not the pupil's text, and
    // left in the box they would push the pupil's own words out of the 8000 kept on closing.
    static std::string fromRecord(std::string_view stored);
    // What goes back into the record: the last 8000 bytes, after trailing blanks are dropped.
    static std::string toRecord(std::string_view text);

    // Plain code page 1252 both ways, so that whatever the pupil typed comes back exactly.
    static QString toBox(std::string_view bytes);
    static std::string fromBox(const QString& text);

    // A decoded tool value made readable as plain text: superscript 1, 2 and 3 become the
    // code-page characters ¹ ² ³ (cm²), longer powers "^" and plain digits (10^-4), the
    // calculator's standard form E notation (1.5E+12) and fraction separators a slash (2 3/4).
    static std::string readableValue(std::string_view value);
};
