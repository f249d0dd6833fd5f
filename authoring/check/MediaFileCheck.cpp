/*
 * Judges whether a picture or sound named by the course can be used by the program, reading it
 * through the same look-up, size limit and parsers the program uses. operator() finds the file
 * below MediaRoot, reads it with a cap chosen by its use and hands the bytes to pictureFault or
 * soundFault. Each verdict, fault or none, is kept under the use and the lower-cased name, so a
 * name that many scripts repeat is read only once.
 */
#include "authoring/check/MediaFileCheck.h"
#include "authoring/VolumeFile.h"
#include "course/Cp1252Case.h"
#include "platform/MediaStore.h"
#include "platform/audio/WavSound.h"
#include "platform/graphics/BmpReader.h"
#include "platform/graphics/SpriteDrawer.h"
#include "platform/graphics/SpriteMask.h"

using Fault = CourseChecker::MediaFault;

namespace {
// The cap is the limit of the program's own reader for that kind: the bitmap reader's for
// pictures, the WAV limit for sounds.
std::size_t largestFile(CourseChecker::MediaUse use)
{
    return use == CourseChecker::MediaUse::Picture ? BmpReader::fileLimit().maxBytes : wavFileLimit().maxBytes;
}
} // namespace

MediaFileCheck::MediaFileCheck(std::filesystem::path mediaRoot) : root_(std::move(mediaRoot)) {}

std::optional<Fault> MediaFileCheck::operator()(const std::string& relative, CourseChecker::MediaUse use)
{
    // The use is part of the key, so one file named both as a picture and as a sound gets two
    // verdicts; lower-casing in CP-1252 lets "A.BMP" and "a.bmp" share one.
    const std::string key = std::to_string(static_cast<int>(use)) + cp1252Lower(relative);
    if (const auto known = verdicts_.find(key); known != verdicts_.end())
        return known->second;
    std::optional<Fault> verdict;
    const VolumeFile file = VolumeFile::find(root_, relative);
    if (file.kind == VolumeFile::Kind::Missing) {
        // A missing file carries no message; the caller words it, as TutorFrameCheck does.
        verdict = Fault{true, {}, false};
    } else if (!file.usable()) {
        verdict = Fault{false, file.fault(), false};
    } else if (const FileReadResult read = readRegularFile(file.path, FileLimit::atMost(largestFile(use))); !read.ok()) {
        // Read as the program reads it: a file far larger than any picture or speech is refused.
        verdict = Fault{false, "cannot be read: " + refusalReason(read), false};
    } else {
        verdict = use == CourseChecker::MediaUse::Picture ? pictureFault(read.bytes) : soundFault(read.bytes);
    }
    // A clean verdict is cached too, so good files are not read again.
    verdicts_[key] = verdict;
    return verdict;
}

std::optional<Fault> MediaFileCheck::pictureFault(std::string_view bytes)
{
    const BmpReader::Diagnosis d = BmpReader::diagnose(bytes);
    if (!d.fault.empty())
        return Fault{false, "cannot be read as a picture: " + d.fault, false};
    // The header may give no shape; then the bit-depth and size tests are passed over.
    if (d.shape && d.shape->bitsPerPixel != 8)
        return Fault{false, "has " + std::to_string(d.shape->bitsPerPixel) +
                                " bits per pixel; the program draws only 8-bit pictures (\"" +
                                SpriteDrawer::kNotEightBit + "\")",
                     false};
    if (d.pixelsInHeaders)
        return Fault{false, "has a pixel data offset inside its headers; the program would draw header bytes", false};
    if (d.runsOverflow)
        return Fault{false, "holds run-length data that runs past the picture's edges; the program drops it", false};
    // Too large is only a warning, the last field being true: the program still draws part of the
    // picture.
    if (d.shape && (d.shape->width > SpriteMask::kWidth || d.shape->height > SpriteMask::kHeight))
        return Fault{false, "is " + std::to_string(d.shape->width) + " x " + std::to_string(d.shape->height) +
                                " pixels; the program draws at most 640 x 480 of a picture",
                     true};
    return std::nullopt;
}

std::optional<Fault> MediaFileCheck::soundFault(std::string_view bytes)
{
    const auto sound = parseWav(bytes);
    if (!sound)
        return Fault{false, "is not a sound the player plays (a WAV file of plain PCM, 8 or 16 bits, mono or stereo)", false};
    // A WAV with no frames parses, so it is flagged here as a warning rather than refused.
    if (sound->frames() == 0)
        return Fault{false, "holds no samples; the tutor says nothing", true};
    return std::nullopt;
}
