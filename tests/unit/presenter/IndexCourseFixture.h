/*
 * Builds, for each test, a 22-record course on a scratch volume with session tier 1 and run mode
 * 1. It writes the map and the learning-point scripts for ids 1 to 6, then builds the course tree
 * and a script store over *tree. scripts is declared after tree, so it is destroyed first. The
 * session object outlives the fixture, so the destructor sets runMode back to 0. writeSearchFile
 * lets a test add a search file for a chosen tier.
 */
#pragma once
#include "LpEngineFixture.h"
#include "core/SessionState.h"
#include "course/CourseMap.h"
#include "course/CourseTree.h"
#include "course/ScriptFile.h"
#include "course/ScriptStore.h"
#include "course/SearchFile.h"
#include <memory>
#include <variant>

// A small course on a scratch volume: its map, learning-point scripts and search file, with the
// script store the index hands its positions to.
struct IndexCourseFixture : ::testing::Test {
    TestEnvironment env;
    RecordingRunControl run;
    CourseMap map;
    std::unique_ptr<CourseTree> tree;
    std::unique_ptr<ScriptStore> scripts;

    IndexCourseFixture()
    {
        env.makeVolume();
        env.useShippedProgramTexts();
        session().tier = 1;
        session().runMode = 1;
        // Each record gives level, node type, script id, caption and tier mask. In the tests,
        // mask-1 entries show at tier 1 and not at tier 4, mask-4 entries the other way round, and
        // mask 7 at every tested tier.
        const struct { int level, type, id; const char* caption; int mask; } records[] = {
            {0, 1, 0, "Quorvanta demo course", 7},
            {1, 1, 0, "Number", 7},
            {2, 1, 0, "Fractions", 7},
            {3, 1, 0, "Adding fractions", 7},
            {4, 3, 1, "Same denominator", 7},
            {4, 2, 1, "Same denominator question", 7},
            {4, 3, 2, "Higher only", 1},
            {4, 2, 2, "Higher only question", 1},
            {4, 3, 3, "Fractions && decimals", 7},
            {3, 1, 0, "Foundation topic", 4},
            {4, 3, 4, "Counting on", 4},
            {3, 1, 0, "Subtracting fractions", 7},
            {4, 3, 5, "Take away", 7},
            {1, 1, 0, "Algebra", 7},
            {2, 1, 0, "Expressions", 7},
            {3, 1, 0, "Brackets", 7},
            {4, 3, 6, "Multiplying out brackets", 7},
            {1, 1, 0, "Shape and space", 7},
            {1, 1, 0, "Handling data", 7},
            {1, 1, 0, "help", 7},
            {2, 1, 0, "LPHelps", 7},
            {3, 4, 1, "denominator", 7},
        };
        for (const auto& r : records)
            map.records.push_back({r.level, r.type, r.id, r.caption, static_cast<std::int16_t>(r.mask)});
        env.addMediaFile("mathdemo\\database\\treeView.map", writeCourseMap(map));
        // Ids 1 to 6 are exactly the script ids of the type-3 records, so every learning point has
        // a script of its own.
        for (int id = 1; id <= 6; ++id)
            env.addMediaFile(ScriptFile::path(3, id), ScriptFile::encode("LP " + std::to_string(id) + "\r\n"));
        tree = std::make_unique<CourseTree>(std::get<CourseTree>(CourseTree::build(map)));
        scripts = std::make_unique<ScriptStore>(*tree, session(), *env.mediaVolume, env.prompter);
    }
    // runMode is put back because the session object outlives the fixture.
    ~IndexCourseFixture() override { session().runMode = 0; }

    void writeSearchFile(const std::vector<SearchKeyword>& keywords, int tier = 1)
    {
        // The tier picks which search file path is written, so each tier can have its own
        // keywords.
        env.addMediaFile(SearchFile::path(tier), SearchFile::encode(keywords));
    }
};
