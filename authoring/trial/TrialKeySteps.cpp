/*
 * Builds the key-step table a question is judged against, either by joining and encoding the
 * key-step records of a course outline or by loading the key-step file found through a media
 * store. volumeFolder turns a given path into the folder that holds the media root.
 */
#include "authoring/trial/TrialKeySteps.h"
#include "authoring/VolumeReader.h"
#include "course/KeyStepFile.h"
#include "platform/MediaStore.h"

namespace TrialKeySteps {

KeyStepTable fromOutline(const CourseOutline& outline)
{
    KeyStepTable table;
    std::vector<std::string> records;
    for (const auto& step : outline.keySteps)
        records.push_back(step.record);
    const std::string text = KeyStepFile::joinRecords(records);
    // When the joined records are longer than KeyStepFile::kMaxLength, nothing is loaded and the
    // table is returned empty.
    if (text.size() <= KeyStepFile::kMaxLength)
        table.loadBytes(KeyStepFile::encode(text));
    return table;
}

std::optional<std::filesystem::path> volumeFolder(const std::filesystem::path& given)
{
    const auto root = VolumeReader::mediaRoot(given);
    if (!root)
        return std::nullopt;
    return root->parent_path();
}

KeyStepTable fromVolume(const std::filesystem::path& volume)
{
    KeyStepTable table;
    // If no media root is found under the given path, the path itself is searched as given.
    MediaStore media({volumeFolder(volume).value_or(volume)});
    if (media.locate())
        table.load(media);
    return table;
}

}
