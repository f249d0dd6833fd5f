#pragma once
#include "course/CourseMap.h"
#include <map>
#include <string>

struct TestEnvironment;

// A small course made in code through the course-map and script writers: four subject areas
// (the first two with several groups and topics, the last two tiny), learning points of
// different tiers each followed by two questions, and a help branch.
struct FixtureCourse {
    FixtureCourse();

    // Node number by caption (learning points, branches) or by script ID for questions.
    int node(const std::string& caption) const { return nodes.at(caption); }
    int question(int scriptId) const { return nodes.at("Q" + std::to_string(scriptId)); }

    // Writes the course map, every item's script and the volume marker into the environment.
    void install(TestEnvironment& env) const;

    CourseMap map;
    std::map<std::string, int> nodes;

private:
    int add(int level, int type, int scriptId, const std::string& caption, int tierMask);
    void learningPoint(int scriptId, const std::string& caption, int tierMask, int firstQuestion);
};

// The script text the fixture writes for an item.
std::string fixtureScript(int nodeType, int scriptId);
