/*
 * Builds the menu course as a flat list of course-map records in depth-first order, each holding a
 * level, node type, script id, caption and tier mask, and writes it onto a test volume. The
 * constructor calls add for branches and learningPoint for each learning point, which appends the
 * point and its two questions. node turns a caption back into a node number, and install writes
 * the map file and one script file for each record that is not type 1.
 */
#include "MenuCourse.h"
#include "course/ScriptFile.h"
#include "support/TestEnvironment.h"
#include <stdexcept>

// Line n reads "Tn", and each line ends in CRLF.
std::string numberedProgramTexts()
{
    std::string file;
    for (int i = 1; i <= 300; ++i)
        file += "T" + std::to_string(i) + "\r\n";
    return file;
}

MenuCourse::MenuCourse()
{
    // Each record comes straight after its parent, and its level says how deep it sits, from the
    // level-0 root down to level 4.
    add(0, 1, 0, "Maths && Menus", 7);
    add(1, 1, 0, "Number", 7);
    add(2, 1, 0, "Fractions", 7);
    add(3, 1, 0, "Adding", 7);
    learningPoint(11, "Common denominators", 7);
    learningPoint(12, "Surd fractions", 1);
    learningPoint(13, "Mixed && numbers", 6);
    add(3, 1, 0, "Surds", 1);
    learningPoint(14, "Simplifying surds", 1);
    add(3, 1, 0, "Rounding", 7);
    learningPoint(15, "Significant figures", 7);
    add(2, 1, 0, "Decimals", 1);
    add(3, 1, 0, "Place value", 1);
    learningPoint(16, "Places", 1);
    add(2, 1, 0, "Empty", 7);
    add(1, 1, 0, "Algebra", 7);
    add(2, 1, 0, "Equations", 7);
    add(3, 1, 0, "Linear", 7);
    learningPoint(21, "Balancing", 7);
    learningPoint(22, "Both sides", 7);
    add(1, 1, 0, "Shape", 7);
    add(1, 1, 0, "Data", 7);
    add(2, 1, 0, "Averages", 7);
    add(3, 1, 0, "Mean", 7);
    learningPoint(41, "Finding the mean", 7);
    add(1, 1, 0, "Help", 7);
    add(2, 4, 90, "Menu help", 7);
}

void MenuCourse::add(int level, int type, int scriptId, const std::string& caption, int tierMask)
{
    // The tier mask is narrowed to 16 bits to fit the record.
    map.records.push_back({level, type, scriptId, caption, static_cast<std::int16_t>(tierMask)});
}

void MenuCourse::learningPoint(int scriptId, const std::string& caption, int tierMask)
{
    // The questions get script ids 100 + 2·id and 101 + 2·id, so id 11 gives 122 and 123, and
    // different learning points never share a question id.
    add(4, 3, scriptId, caption, tierMask);
    add(4, 2, 100 + 2 * scriptId, "Question", tierMask);
    add(4, 2, 101 + 2 * scriptId, "Question", tierMask);
}

int MenuCourse::node(const std::string& caption) const
{
    // Node numbers are 1-based record positions, so the root is node 1. The first match wins, so
    // the many "Question" records all give the first one's number.
    for (std::size_t i = 0; i < map.records.size(); ++i)
        if (map.records[i].caption == caption)
            return static_cast<int>(i) + 1;
    throw std::out_of_range(caption);
}

void MenuCourse::install(TestEnvironment& env) const
{
    // The volume is made before any file is added to it.
    env.makeVolume();
    env.addMediaFile("mathdemo\\database\\treeView.map", writeCourseMap(map));
    // Every record except type 1 gets a script whose text is "@script " followed by its caption.
    for (const CourseMapRecord& r : map.records)
        if (r.nodeType != 1)
            env.addMediaFile(ScriptFile::path(r.nodeType, r.scriptId), ScriptFile::encode("@script " + r.caption + "\r\n"));
}
