#pragma once
#include "course/CourseMap.h"
#include "course/SearchFile.h"
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// One node of the course as the outline file describes it: its course-map record plus what the
// source adds (where its script is, the search keywords that lead to it).
struct OutlineNode {
    CourseMapRecord record;
    int line = 0;                   // outline line, for messages
    std::string scriptFile;         // source-relative script file of a leaf; empty: the usual name
    bool noScript = false;          // the volume has no script file for this leaf
    std::vector<std::string> keywords;  // search keywords of a learning point (course bytes)

    bool isLeaf() const { return record.nodeType != 1; }
};

struct OutlineKeyStep {
    std::string record;             // the record text as the key-step file holds it
    int line = 0;
};

struct OutlineSound {
    std::string fileName;           // as the scripts name it, below "mathdemo\wav\" (course bytes)
    std::string sentence;           // what is spoken (UTF-8, for the speech synthesiser)
    int line = 0;
};

// The whole outline file: the course tree, the key-step list, the speech sentences and, only
// for volumes whose search files are not what the keywords give, the search files spelled out.
struct CourseOutline {
    std::array<std::int16_t, 4> reserved{};
    std::optional<std::int16_t> nextFreeId;     // unset: one more than the largest script ID
    std::vector<OutlineNode> nodes;             // depth-first, as the course map stores them

    bool keyStepsPresent = false;
    bool keyStepsUnterminated = false;          // the last record has no CR LF after it
    std::vector<OutlineKeyStep> keySteps;

    std::vector<OutlineSound> sounds;

    // Search files given record by record, by tier digit (1-3); they replace what the keywords
    // would give for that tier.
    std::map<int, std::vector<SearchKeyword>> explicitSearch;

    // The course map the outline describes.
    CourseMap courseMap() const;
    // The script file of a leaf below the source folder.
    static std::string defaultScriptFile(int nodeType, int scriptId);
    std::string scriptFileOf(const OutlineNode& node) const;
};
