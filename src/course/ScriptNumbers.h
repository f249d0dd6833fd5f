#pragma once
#include <optional>
#include <string_view>

// Numbers written in question-script commands. A command argument counts as a number only when
// the whole argument reads as one (blanks around it allowed): an optional sign, digits and at
// most one decimal point. Anything else is "not a number", and the step that needed it is
// skipped.
std::optional<double> scriptNumber(std::string_view text);

// The number rounded to a whole number the way the scripts' whole-number arguments always were:
// halves go to the even neighbour. Nothing when the text is not a number or the value does not
// fit a 16-bit whole number.
std::optional<int> scriptWholeNumber(std::string_view text);
