/*
 * Makes the outline's sound files by piping each sentence through the synthesiser into the
 * converter, skipping any sound whose file is at least as new as the outline. make resolves the
 * wav folder once and checks each sound's name with safeFileName. speak then writes a partial
 * file, which is renamed over the target only when both programs exit with status 0. Faults are
 * collected per sound, with the outline line, so one bad sound does not stop the rest.
 */
#include "authoring/SpeechMaker.h"
#include "platform/Cp1252.h"
#include "platform/MediaStore.h"
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace fs = std::filesystem;

namespace {

// Runs synthesiser | converter into target; the reason on failure.
bool speak(const SpeechMaker::Programs& programs, const std::string& sentence, const fs::path& target, std::string& why)
{
    QProcess synthesiser;
    QProcess converter;
    // The synthesiser's output feeds the converter's input; the converter reads WAV from "-" and
    // writes the target as one channel, 16 bits, 22050 Hz.
    synthesiser.setStandardOutputProcess(&converter);
    const QStringList speakArguments{"-v", QString::fromStdString(programs.voice), "--stdout", "--stdin"};
    const QStringList convertArguments{"-t", "wav", "-", "-t", "wav", "-c", "1", "-b", "16", "-r", "22050",
                                       "-e", "signed-integer", QString::fromStdString(target.string())};
    converter.start(QString::fromStdString(programs.converter), convertArguments);
    synthesiser.start(QString::fromStdString(programs.synthesiser), speakArguments);
    // If either program fails to start within ten seconds, both are killed and reaped before
    // returning.
    if (!synthesiser.waitForStarted(10000) || !converter.waitForStarted(10000)) {
        synthesiser.kill();
        converter.kill();
        synthesiser.waitForFinished();
        converter.waitForFinished();
        why = "cannot start " + programs.synthesiser + " and " + programs.converter;
        return false;
    }
    synthesiser.write(QString::fromStdString(sentence).toUtf8());
    // Closing the write channel gives the synthesiser end of input for --stdin.
    synthesiser.closeWriteChannel();
    // Each program gets up to sixty seconds and must exit normally with code 0; when both fail,
    // the synthesiser's error output is the one reported.
    const bool spoke = synthesiser.waitForFinished(60000) && synthesiser.exitStatus() == QProcess::NormalExit &&
                       synthesiser.exitCode() == 0;
    const bool converted = converter.waitForFinished(60000) && converter.exitStatus() == QProcess::NormalExit &&
                           converter.exitCode() == 0;
    if (!spoke || !converted) {
        why = (!spoke ? programs.synthesiser + ": " + synthesiser.readAllStandardError().trimmed().toStdString()
                      : programs.converter + ": " + converter.readAllStandardError().trimmed().toStdString());
        return false;
    }
    return true;
}

} // namespace

bool SpeechMaker::safeFileName(const std::string& name)
{
    // ".hidden" and "..\x.wav" are refused for the leading dot, "a/b.wav" for its slash, and an
    // empty name is refused as well.
    return !name.empty() && name[0] != '.' && name.find_first_of("/\\:") == std::string::npos;
}

bool SpeechMaker::available(const Programs& programs)
{
    // Looks both names up on the search path without starting either program.
    return !QStandardPaths::findExecutable(QString::fromStdString(programs.synthesiser)).isEmpty() &&
           !QStandardPaths::findExecutable(QString::fromStdString(programs.converter)).isEmpty();
}

SpeechMaker::Result SpeechMaker::make(const CourseOutline& outline, const fs::path& outlineFile, const fs::path& mediaRoot,
                                      const Programs& programs)
{
    Result result;
    std::error_code outlineTimeError;
    // If the outline's time cannot be read, outlineTimeError causes every sound to be remade.
    const auto sentencesTime = fs::last_write_time(outlineFile, outlineTimeError);
    const auto existing = MediaStore::resolveBelow(mediaRoot, "mathdemo\\wav");
    // A folder that resolves below mediaRoot is reused; otherwise mediaRoot/mathdemo/wav is
    // created.
    const fs::path folder = existing ? *existing : mediaRoot / "mathdemo" / "wav";
    std::error_code ec;
    fs::create_directories(folder, ec);
    for (const auto& sound : outline.sounds) {
        if (!safeFileName(sound.fileName)) {
            result.errors.push_back({outlineFile.string(), sound.line, 0, "the sound name " + sound.fileName +
                                                                              " must be a plain file name"});
            continue;
        }
        // Sound names are code-page bytes, so they are converted to Unicode for the file-system
        // name.
        const fs::path target = folder / cp1252ToUnicode(sound.fileName).toStdString();
        std::error_code timeError;
        const auto made = fs::last_write_time(target, timeError);
        // Equal times count as up to date; a missing target or an unreadable time forces a remake.
        if (!timeError && !outlineTimeError && made >= sentencesTime) {
            ++result.upToDate;
            continue;
        }
        // Written beside the target and renamed, so that a failed run leaves no half sound.
        const fs::path partial = target.string() + ".partial.wav";
        std::string why;
        if (!speak(programs, sound.sentence, partial, why)) {
            // A failed run removes whatever the partial file holds.
            fs::remove(partial, timeError);
            result.errors.push_back({outlineFile.string(), sound.line, 0, "cannot make " + sound.fileName + ": " + why});
            continue;
        }
        fs::rename(partial, target, timeError);
        if (timeError) {
            result.errors.push_back({outlineFile.string(), sound.line, 0, "cannot write " + target.string()});
            continue;
        }
        ++result.made;
    }
    return result;
}
