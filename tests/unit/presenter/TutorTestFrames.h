#pragma once
#include "presenter/TutorDefinition.h"
#include <QRgb>
#include <QSize>
#include <map>
#include <string>
#include <vector>

struct TestEnvironment;

// Frame files for a tutor, written into a test's media volume: every picture the tutor's tables
// name, each a solid block of its own colour at the size the course draws it, so that a pixel of
// the page tells which frame shows there.
class TutorTestFrames {
public:
    // Writes "animate\<name><ext>" for every picture of the tutor.
    TutorTestFrames(TestEnvironment& env, const TutorDefinition& tutor);

    // The colour of a frame (name without its extension, or a mouth file with it).
    QRgb colour(const std::string& name) const;
    // The frame's file again, in its colour but at another size.
    std::string resized(const std::string& name, int width, int height) const;
    const std::vector<std::string>& names() const { return names_; }

    // The size the course's pictures of this name have.
    static QSize sizeOf(const std::string& name);
    // A page background of one colour.
    static std::string background(int width, int height);
    static constexpr QRgb kBackground = 0xFFFFFF;

private:
    std::map<std::string, int> index_;
    std::vector<std::string> names_;
};
