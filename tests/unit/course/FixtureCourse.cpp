/*
 * Builds a small test course record by record and writes it, with a script for each item, into a
 * test environment. The constructor calls add for branches and learningPoint for each learning
 * point, so records keep the order of the calls and a node's number is its one-based position in
 * the map. install then turns those records into the course-map file and the item scripts.
 * fixtureScript gives the text of every script written, so tests can compare a loaded script with
 * it.
 */
#include "FixtureCourse.h"
#include "course/ScriptFile.h"
#include "support/TestEnvironment.h"

std::string fixtureScript(int nodeType, int scriptId)
{
    const std::string id = std::to_string(scriptId);
    // Question scripts carry a weighting line; every other item gets a bare script line with its
    // ID.
    if (nodeType == 2)
        return "@question " + id + "\r\n@weightingscore 1,2,3,4\r\n@end\r\n";
    return "@script " + id + "\r\n";
}

FixtureCourse::FixtureCourse()
{
    // Above every script ID the constructor uses; the highest is 302.
    map.nextFreeId = 400;
    add(0, 1, 0, "Maths && More", 7);
    add(1, 1, 0, "Number", 7);
    add(2, 1, 0, "Fractions", 7);
    add(3, 1, 0, "Adding", 7);
    learningPoint(101, "Common denominators", 7, 201);
    learningPoint(102, "Mixed numbers", 1, 203);
    add(3, 1, 0, "Higher only", 1);
    learningPoint(103, "Surds", 1, 205);
    add(2, 1, 0, "Decimals", 7);
    add(3, 1, 0, "Rounding", 7);
    learningPoint(104, "Significant figures", 6, 207);
    add(1, 1, 0, "Algebra", 7);
    add(2, 1, 0, "Equations", 7);
    add(3, 1, 0, "Linear", 7);
    learningPoint(105, "Balancing", 7, 209);
    add(2, 1, 0, "Sequences", 7);
    add(3, 1, 0, "Terms && rules", 7);
    learningPoint(110, "Differences", 7, 219);
    add(2, 1, 0, "Graphs", 7);
    add(3, 1, 0, "Straight lines", 7);
    learningPoint(106, "Plotting", 7, 211);
    learningPoint(107, "Gradients", 4, 213);
    add(1, 1, 0, "Shape", 7);
    add(2, 1, 0, "Angles", 7);
    add(3, 1, 0, "Triangles", 7);
    learningPoint(108, "Angle sum", 7, 215);
    add(3, 1, 0, "Coming soon", 7);
    add(1, 1, 0, "Data", 7);
    add(2, 1, 0, "Averages", 7);
    add(3, 1, 0, "Mean", 7);
    learningPoint(109, "Finding the mean", 5, 217);
    add(1, 1, 0, "Help", 7);
    add(2, 1, 0, "Number", 7);
    add(3, 4, 301, "Fractions", 7);
    add(3, 3, 302, "Not help", 7);
}

// Returns the new record's one-based number. Questions are keyed "Q" plus their script ID, others
// by caption; emplace keeps the first entry for a repeated caption, so node("Number") and
// node("Fractions") name the records added first, not the ones in the help branch.
int FixtureCourse::add(int level, int type, int scriptId, const std::string& caption, int tierMask)
{
    map.records.push_back({level, type, scriptId, caption, static_cast<std::int16_t>(tierMask)});
    const int number = static_cast<int>(map.records.size());
    nodes.emplace(type == 2 ? "Q" + std::to_string(scriptId) : caption, number);
    return number;
}

// Adds a level-4 type-3 item, then two type-2 questions with consecutive IDs and the same tier
// mask: learningPoint(105, ..., 209) gives Q209 and Q210.
void FixtureCourse::learningPoint(int scriptId, const std::string& caption, int tierMask, int firstQuestion)
{
    add(4, 3, scriptId, caption, tierMask);
    add(4, 2, firstQuestion, "Question", tierMask);
    add(4, 2, firstQuestion + 1, "Question", tierMask);
}

void FixtureCourse::install(TestEnvironment& env) const
{
    env.makeVolume();
    env.addMediaFile("mathdemo\\database\\treeView.map", writeCourseMap(map));
    // Type-1 records are added with script ID 0 and get no script file.
    for (const auto& r : map.records)
        if (r.nodeType != 1)
            env.addMediaFile(ScriptFile::path(r.nodeType, r.scriptId, true), ScriptFile::encode(fixtureScript(r.nodeType, r.scriptId)));
    // Help items reached by the walk come from "helps\"; write those too.
    for (const auto& r : map.records)
        if (r.nodeType == 4)
            env.addMediaFile(ScriptFile::path(r.nodeType, r.scriptId), ScriptFile::encode(fixtureScript(r.nodeType, r.scriptId)));
}
