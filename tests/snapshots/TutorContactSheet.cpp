/*
 * Builds one contact sheet of the tutors: for each of four subjects, a learning-point engine with
 * a sprite tutor stage plays an animate line and a sound on the manual clock. Twenty-four frames
 * of the strip at the bottom of the page are copied into that subject's column, each doubled in
 * size. Each column gets a fresh environment, and any message the prompter shows during a run
 * becomes a test failure.
 */
#include "LpEngineFixture.h"
#include "presenter/SpriteTutorStage.h"
#include <QDir>
#include <QPainter>

namespace {

// For a person to look at: each tutor going through some of his moves on the demo course's
// pictures, a column of frames per tutor in one contact sheet. QV_TUTOR_SNAPSHOTS names the folder
// for the pictures and QV_LP_MEDIA the demo media volume.
TEST(TutorSnapshot, ContactSheetOfEveryTutor)
{
    const QByteArray folder = qgetenv("QV_TUTOR_SNAPSHOTS");
    const QByteArray media = qgetenv("QV_LP_MEDIA");
    if (folder.isEmpty() || media.isEmpty())
        GTEST_SKIP() << "set QV_TUTOR_SNAPSHOTS and QV_LP_MEDIA to take pictures";
    struct Run {
        int subject;
        std::vector<std::string> lines;
    };
    // Each run picks the subject that the course double reports and plays one script of an animate
    // list followed by a sound.
    const Run runs[] = {
        {1, {"@animate babwalking,babpointup,babpointwave,babpointdown,babraisebrow,babgetcalculator,babcalculate,"
             "babputcalculator,babstickdown,babtapstick",
             "@playSoundFile talk.wav"}},
        {2, {"@animate fibsmile,fibraiserarm,fibwaverarm,fiblowerrarm,fibraiselarm,fiblowerlarm,fibswordout,"
             "fibwavesword,fibswordin,fibwink",
             "@playSoundFile talk.wav"}},
        {3, {"@animate gibstand,gibraiseleftarm,giblowerleftarm,pytstand,pytcrossarms,pytuncrossarms,pyttapfoot,"
             "gibturnpage,phyisapuffofsmoke",
             "@playSoundFile talk.wav"}},
        {4, {"@animate pasgetcup,pasraisecup,pasdrink,passtopdrink,paslowercup,pasleavecup,paspoint,paswave,"
             "paslookdown,pasraiseleg,paslowerleg,passmile",
             "@playSoundFile talk.wav"}},
    };
    constexpr int kShots = 24;
    constexpr int kBox = 100;   // the tutor box and a little above it
    // Four columns of 261 pixels and 24 rows of 100, all doubled, make a sheet of 2088 by 4800.
    QImage sheet(261 * 2 * 4, kBox * 2 * kShots, QImage::Format_RGB32);
    sheet.fill(Qt::gray);
    QPainter paint(&sheet);
    for (int column = 0; column < 4; ++column) {
        TestEnvironment env;
        env.useShippedProgramTexts();
        env.media.setRoot(media.toStdString());
        // The audio plays on the environment's scheduler, so the sound keeps time with the frames.
        TimedAudioOutput audio(env.scheduler);
        env.services.audio = &audio;
        SmallCourse course;
        course.subject = runs[column].subject;
        RecordingRunControl run;
        SpriteTutorStage stage(env.scheduler, env.mediaVolume.get());
        LearningPointEngine::Hooks hooks;
        hooks.run = &run;
        hooks.course = &course;
        hooks.tutor = &stage;
        LearningPointEngine engine(env.services, hooks, true);
        std::string script;
        for (const std::string& line : runs[column].lines)
            script += line + "\r\n";
        engine.setScript(script);
        engine.reset();
        env.scheduler.advance(1);
        for (int shot = 0; shot < kShots; ++shot) {
            // The frame is the 100 rows above row 321 of the page, 261 wide: rows 221 to 320.
            const QImage page = engine.surface().image().copy(0, 321 - kBox, 261, kBox);
            paint.drawImage(QRect(column * 261 * 2, shot * kBox * 2, 261 * 2, kBox * 2), page);
            // The first twelve frames are 270 clock units apart and the rest 700, so the sheet
            // shows both quick moves and later ones.
            env.scheduler.advance(shot < 12 ? 270 : 700);
        }
        // Messages shown during a column are reported one failure each, and the other columns
        // still run.
        for (const std::string& shown : env.prompter.shown)
            ADD_FAILURE() << shown;
    }
    paint.end();
    QDir().mkpath(QString::fromUtf8(folder));
    sheet.save(QString::fromUtf8(folder) + "/tutors.png");
}

} // namespace
