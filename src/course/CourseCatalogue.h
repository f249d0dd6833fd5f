#pragma once
#include "course/MenuTables.h"
#include <cstdint>
#include <string>

class CourseTree;
class MediaVolume;
class ProgramExit;
class Prompter;
class ScriptStore;
struct LearnerRecord;
struct SessionState;

// The whole course as one ordered tree, read from the course map at first use, with the topic
// menu's tables and the course walk that the run control, the exam builder, the index and the
// progress tables go through.
class CourseCatalogue {
public:
    static constexpr const char* kCourseMapFile = "mathdemo\\database\\treeView.map";

    // Which presenter asks for its subject area: the docked run, or a copy opened from the index.
    enum class Presenter { Docked, IndexCopy };

    CourseCatalogue(CourseTree& tree, ScriptStore& scripts, LearnerRecord& record, SessionState& state,
                    MediaVolume& media, Prompter& prompter, ProgramExit& exit);

    // Reads the course map on the first call. A map that cannot be read gives program texts 188
    // and 197 with Retry and Cancel; a damaged one names the faulty record. Cancel ends the
    // program; the tree then stays empty and every walk finds nothing.
    bool ensureLoaded();
    const CourseTree& tree();

    // Rebuilds the topic-menu tables for the learner's tier.
    void createCStructure();
    const MenuTables& menuTables() const { return menu_; }

    // The course walk: the next node of wantedType (3 learning point, 2 question) after startNode
    // (1 restarts the walk), or with `backwards` the nearest preceding sibling of that type.
    // Loads the found item's script; 0 when there is none.
    int getDatabaseInformation(int startNode, int wantedType, bool backwards = false);
    // Limits the run to a path (0 at a level means any); zeros are replaced by fill.
    void RunPatternIs(int subject, int group, int topic, int item, int fill = 0);

    // Scanning the learning points of one topic (1-based positions).
    void setLPScanBranches(int subject, int group, int topic);
    std::string getLPText();
    int getMaxLP(std::int16_t& counter);
    int scanPosition() const { return scanPosition_; }

    // "subject : group : topic" of the item the walk stands on.
    std::string getLPName();
    // Runs of "&" reduced to one.
    static std::string strip(const std::string& caption);
    int getSubjectNumber(Presenter presenter = Presenter::Docked);

    // Finds the item named by a reference (subject digit + caption) and sets the index position
    // to it. Shows "Sorry this item is not available! - " and the caption when there is none.
    bool setIndexAccessUsingText(const std::string& reference, int* tierMask = nullptr);

    // True when a node's tier mask shares a bit with the learner's tier.
    bool suitsTier(int node) const;

private:
    CourseTree& tree_;
    ScriptStore& scripts_;
    LearnerRecord& record_;
    SessionState& state_;
    MediaVolume& media_;
    Prompter& prompter_;
    ProgramExit& exit_;
    MenuTables menu_;
    bool loadAttempted_ = false;
    int scanPosition_ = 0;

    bool load();
    bool mayEnter() const;
    bool isFound(int node, int wantedType) const;
    int topicNode(int subject, int group, int topic) const;
};
