/*
 * Runs CheckedCourse::run with a callback for the loaded course. The callback takes the key steps
 * from the volume when there is no source folder and from the source outline otherwise, points the
 * trial at the volume folder when there is a media root, and adds the faults from
 * AnswerExpectations::check to the report.
 */
#include "CheckCommand.h"
#include "authoring/check/CourseCheckRun.h"
#include "authoring/trial/AnswerExpectations.h"
#include "authoring/trial/TrialKeySteps.h"

int checkAnswers(const std::filesystem::path& target, const std::optional<std::filesystem::path>& media)
{
    return CheckedCourse::run(target, media, stdout, [](const CheckedCourse& course, FaultReport& report) {
        QuestionTrial::Settings settings;
        KeyStepTable keySteps;
        if (course.sourceFolder.empty())
            keySteps = TrialKeySteps::fromVolume(*course.mediaRoot);
        else
            keySteps = TrialKeySteps::fromOutline(course.source->outline);
        if (course.mediaRoot)
            settings.volume = TrialKeySteps::volumeFolder(*course.mediaRoot);
        report.add(AnswerExpectations::check(*course.source, settings, keySteps, course.scriptName));
        return std::string();
    });
}
