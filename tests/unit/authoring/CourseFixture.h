#pragma once
#include <map>
#include <string>

// A small course that passes every check: four subject areas of one group and one topic, three
// learning points per topic for all tiers, two questions each, a help item, two key steps and
// one sound. Tests change one thing in it to show one fault.
struct CourseFixture {
    std::string outline;
    std::map<std::string, std::string> scripts;   // readable texts by source file

    CourseFixture();
    // Replaces the first occurrence of `from` in the outline; the test fails when it is missing.
    void editOutline(const std::string& from, const std::string& to);
};
