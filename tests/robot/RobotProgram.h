#pragma once
// The whole program as the pupil robot drives it: the end-to-end harness's services, except that
// windows are shown by the real modal host (nested event loops, so timers fire and windows close
// under an open window), message boxes are real ones whose texts are kept, and the Open and Save
// As dialogs ask the robot which file to choose.
#include "e2e/ProgramHarness.h"
#include "platform/widgets/QtModalHost.h"
#include "platform/widgets/QtPrompter.h"
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace robot {

// Real message boxes, each text remembered before the box shows.
class RecordingQtPrompter : public Prompter {
public:
    PromptAnswer ask(const std::string& text, PromptButtons buttons, PromptIcon icon, const std::string& title) override
    {
        shown.push_back(text);
        return real.ask(text, buttons, icon, title);
    }
    QtPrompter real;
    std::vector<std::string> shown;
};

// The file chosen in an Open or Save As dialog comes from a function the robot sets.
class ChoosingFileDialogs : public FileDialogs {
public:
    using Chooser = std::function<std::optional<std::filesystem::path>(bool forSaving)>;
    void setChooser(Chooser chooser) { chooser_ = std::move(chooser); }
    std::optional<std::filesystem::path> chooseFileToOpen(const FileDialogRequest&) override { return choose(false); }
    std::optional<std::filesystem::path> chooseFileToSave(const FileDialogRequest&) override { return choose(true); }

private:
    Chooser chooser_;
    std::optional<std::filesystem::path> choose(bool forSaving)
    {
        return chooser_ ? chooser_(forSaving) : std::nullopt;
    }
};

class RobotProgram : public e2e::ProgramHarness {
public:
    // The services with the real modal host and message boxes, then the program, started as a
    // first start with no learner file (or with the file given).
    void start(const std::string& learnerFile = {});
    // The program ends and starts again over the same services, as a pupil restarting it does.
    void restart(const std::string& learnerFile);
    void stop();

    // The exam's draws come from this seed (and the number of starts), so that a run repeats.
    unsigned examSeed = 1;

    QtModalHost realModalHost;
    RecordingQtPrompter realPrompter;
    ChoosingFileDialogs chooser;

private:
    bool servicesReady_ = false;
    unsigned starts_ = 0;
    void build();
};

} // namespace robot
