#include "presenter/LpPrintRun.h"
#include "core/ProgramText.h"
#include "core/SessionState.h"
#include "platform/PrinterPort.h"
#include "platform/Prompter.h"
#include "presenter/CourseLinks.h"
#include "presenter/LearningPointEngine.h"
#include <optional>

namespace {
constexpr int kDocumentTitle = 177;

// The course as the print run sees it: links and "see also" entries are not looked up, so that
// printing neither moves the index nor repeats the course's "not available" messages.
class LinksNotFollowed : public CourseLinks {
public:
    explicit LinksNotFollowed(CourseLinks& course) : course_(course) {}
    bool setIndexAccessUsingText(const std::string&, int*) override { return false; }
    int subjectArea() override { return course_.subjectArea(); }
    std::string keyStepTitle(int n) override { return course_.keyStepTitle(n); }

private:
    CourseLinks& course_;
};

// The page on show tells the pupil of a script's faults (a missing "#", an unknown command) when
// it reaches them; the print run meets the same faults again and keeps them to itself. A question
// that needs an answer still reaches the pupil.
class ScriptFaultsUntold : public Prompter {
public:
    explicit ScriptFaultsUntold(Prompter& prompter) : prompter_(prompter) {}
    PromptAnswer ask(const std::string& text, PromptButtons buttons, PromptIcon icon, const std::string& title) override
    {
        if (buttons == PromptButtons::Ok)
            return PromptAnswer::Ok;
        return prompter_.ask(text, buttons, icon, title);
    }

private:
    Prompter& prompter_;
};

// The session flags of a print run, and those it must not leave changed behind.
class PrintRunFlags {
public:
    PrintRunFlags()
        : state_(session()), fastForward_(state_.fastForward), fastEngine_(state_.fastEngine), dataDirty_(state_.dataDirty)
    {
        state_.fastForward = kTrue;
        state_.fastEngine = kTrue;
    }
    ~PrintRunFlags()
    {
        state_.fastForward = fastForward_;
        state_.fastEngine = fastEngine_;
        state_.dataDirty = dataDirty_; // running it again for the printer changes nothing to save
    }
    PrintRunFlags(const PrintRunFlags&) = delete;
    PrintRunFlags& operator=(const PrintRunFlags&) = delete;

private:
    SessionState& state_;
    VBool fastForward_;
    VBool fastEngine_;
    VBool dataDirty_;
};
} // namespace

LpPrintRun::LpPrintRun(const Services& services, CourseLinks& course) : services_(services), course_(course)
{
    services_.audio = nullptr; // a print run is silent whatever its script asks
}

bool LpPrintRun::print(const std::string& script, const std::string& learningPointName, PrinterPort& printer)
{
    if (!printer.beginDocument(getText(kDocumentTitle))) {
        printer.abortDocument();
        return false;
    }
    bool printed = false;
    {
        LinksNotFollowed links(course_);
        LearningPointEngine::Hooks hooks;
        hooks.course = &links;
        Services services = services_;
        std::optional<ScriptFaultsUntold> quiet;
        if (services.prompter)
            services.prompter = &quiet.emplace(*services.prompter);
        const PrintRunFlags flags;
        LearningPointEngine engine(services, hooks);
        engine.reset();
        engine.setScript(script);
        engine.processCommands();
        printed = engine.printout(printer, learningPointName);
    }
    if (!printed || printer.failed()) {
        printer.abortDocument();
        return false;
    }
    printer.newPage();
    return printer.endDocument();
}
