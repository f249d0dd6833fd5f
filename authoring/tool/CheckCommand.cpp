#include "CheckCommand.h"
#include "authoring/check/CourseCheckRun.h"
#include "authoring/trial/AnswerExpectations.h"
#include "authoring/trial/TrialKeySteps.h"

int checkAnswers(const std::filesystem::path& target, const std::optional<std::filesystem::path>& media)
{
    FaultReport report(stdout, CheckedCourse::reportFolder(target));
    bool understood = true;
    const auto course = CheckedCourse::load(target, media, report, understood);
    if (!understood)
        return 1;
    if (!course)
        return report.finish();
    QuestionTrial::Settings settings;
    KeyStepTable keySteps;
    if (course->sourceFolder.empty())
        keySteps = TrialKeySteps::fromVolume(*course->mediaRoot);
    else
        keySteps = TrialKeySteps::fromOutline(course->source->outline);
    if (course->mediaRoot)
        settings.volume = TrialKeySteps::volumeFolder(*course->mediaRoot);
    report.add(AnswerExpectations::check(*course->source, settings, keySteps, course->scriptName));
    return report.finish();
}
