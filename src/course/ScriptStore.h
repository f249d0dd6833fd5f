#pragma once
#include <array>
#include <cstdint>
#include <string>

class CourseTree;
class MediaVolume;
class Prompter;
struct SessionState;

// Finds the script of a course item and loads it into currentScript: for the course walk, for
// the index and the links of learning points, and for the pop-up help.
class ScriptStore {
public:
    static constexpr const char* kNoHelp = "Help is not available on this item yet.";

    ScriptStore(const CourseTree& tree, SessionState& state, MediaVolume& media, Prompter& prompter);

    // Reads the script at scriptPath into currentScript. A file that cannot be read gives the
    // Retry/Cancel prompt (program texts 189 and 197); false when the pupil cancelled.
    bool loadScript();
    // Sets scriptPath and scriptNodeType for the node and loads its script.
    bool loadNodeScript(int node, bool lookedUpAsHelp = false);

    // The index position: subject area, group, topic, item (1-based).
    void setIndexAccess(int subject, int group, int topic, int item);
    const std::array<int, 4>& indexPosition() const { return indexPosition_; }
    int lastIndexNode() const { return lastIndexNode_; }
    // Loads the item at the index position; indexSubject becomes its subject area. False (and
    // nothing loaded) when the position names no learning point or help item: a branch or a
    // question is no page for the learning-point window.
    bool getIndexScript();
    // Loads the item that follows the last index item: the question of that learning point. False
    // (nothing loaded) when no question follows it.
    bool getIndexQScript();

    // The help script for a help name under a subject-area name (both case-insensitive), or
    // kNoHelp when there is none.
    std::string getHelp(const std::string& subjectName, const std::string& helpName);

    // Puts the walk counters aside and back around a walk that must not move the run.
    void saveSearches();
    void restoreSearches();

private:
    const CourseTree& tree_;
    SessionState& state_;
    MediaVolume& media_;
    Prompter& prompter_;
    std::array<int, 4> indexPosition_{};
    int lastIndexNode_ = 0;
    int searchPosition_ = 1;
    std::array<std::int16_t, 5> savedCursor_{};
    std::int16_t savedDepth_ = 0;

    bool findChildByName(const std::string& name);
};
