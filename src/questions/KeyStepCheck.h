#pragma once
#include <string>
#include <string_view>
#include <vector>

// Judges the key step a pupil put into a key-step field against the one the question expects,
// using the key-step table's records and their groups (a record whose second character is ">"
// continues the group of the record before it).
struct KeyStepCheck {
    enum Result { Right = 1, SameGroup = 2, OtherGroup = 3 };
    static constexpr std::size_t kLongestTitle = 99;

    Result result = OtherGroup;
    std::string expectedTitle;   // the title of the expected key step, for showing it when wrong

    static KeyStepCheck judge(const std::vector<std::string>& records, int expectedNumber, std::string_view enteredTitle);
};
