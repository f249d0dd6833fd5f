#pragma once
#include <string>
#include <string_view>
#include <vector>

// The title of key step n. For n up to 9998 it is looked up in the key-step table (entries as read
// from the key-step file: two leading characters, the number from the third character, a comma,
// the title); the text after the entry's first comma, at most 199 characters; empty when no
// entry has that number. For 9999 and above the title is written in the script itself: the current
// command's arguments from the second on, joined with ", ".
std::string keyStepTitle(int n, const std::vector<std::string>& keyStepTable,
                         const std::vector<std::string>& argumentsFromSecond);

// The number of a key-step entry: its characters 3 to 11 read as a number.
double keyStepEntryNumber(const std::string& entry);

// A text read as a number the way the scripts' numbers are read: leading blanks skipped, then an
// optional sign, digits and one decimal point; whatever follows is ignored; 0 when there is none.
double leadingValue(std::string_view text);
