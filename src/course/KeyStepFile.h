#pragma once
#include "course/ScriptFile.h"
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One key step as a course author thinks of it: its number, its title and whether it continues
// the group of the key step before it.
struct KeyStep {
    int number = 0;
    std::string title;
    bool continuesGroup = false;

    bool operator==(const KeyStep&) const = default;
};

// The key-step file "mathdemo\database\kPData.txt": a 16-bit byte count and that many bytes of
// text, records separated by CR LF. A record's second character is ">" when it continues the
// group before it, characters 3 to 11 hold its number and its title follows the first comma.
namespace KeyStepFile {
constexpr const char* kPath = "mathdemo\\database\\kPData.txt";
// The longest text the 16-bit count can describe.
constexpr std::size_t kMaxLength = 32767;
// The largest key-step file read: the count, the longest text and room for bytes after the text,
// which the program ignores.
constexpr std::size_t kLargestFile = 64 * 1024;
// The widest number characters 3 to 11 can hold.
constexpr int kMaxNumber = 999999999;

// The file is a length-prefixed text, like a script file.
using Decoded = ScriptFile::Decoded;
// Never reads past the bytes present; bytes after the text are ignored, as the program does.
Decoded decode(std::string_view bytes);
// Throws std::length_error for a text longer than kMaxLength.
std::string encode(std::string_view text);

// The records of a text, counted as the program counts them: each carriage return ends a record
// and the next one starts two characters later (after the line feed); a last record without a
// carriage return is still a record.
std::vector<std::string> records(std::string_view text);
// The text of a list of records: each followed by CR LF.
std::string joinRecords(const std::vector<std::string>& records);

// The number held by characters 3 to 11 of a record: leading blanks, an optional sign, digits
// and one decimal point, rounded to a whole number; 0 when there is none.
int recordNumber(std::string_view record);
// The text after the record's first comma; empty when it has none.
std::string recordTitle(std::string_view record);

// A record in the usual spelling: a blank, ">" or a blank, the number, a comma and the title.
// Throws std::invalid_argument for a number outside 0..kMaxNumber or a title with a line break.
std::string recordText(const KeyStep& step);
// The key step a record stands for, when writing it back with recordText gives the same record.
std::optional<KeyStep> usualRecord(std::string_view record);

// The key steps of the table in record order.
std::vector<KeyStep> keySteps(const std::vector<std::string>& records);
} // namespace KeyStepFile
