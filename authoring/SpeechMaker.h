#pragma once
#include "authoring/CourseOutline.h"
#include "authoring/SourceError.h"
#include <filesystem>
#include <string>
#include <vector>

// Speaks the outline's sentences into the volume's "mathdemo\wav\" folder: the speech
// synthesiser (British English voice) piped into the sound converter, giving mono 16-bit
// 22050 Hz PCM WAV files. Both programs get their arguments as a list and the sentence on
// standard input; no shell ever sees course text.
class SpeechMaker {
public:
    struct Programs {
        std::string synthesiser = "espeak-ng";
        std::string converter = "sox";
        std::string voice = "en-gb";
    };
    struct Result {
        int made = 0;
        int upToDate = 0;
        std::vector<SourceError> errors;
    };

    // A sound is up to date when its file is at least as new as the outline that holds its
    // sentence.
    static Result make(const CourseOutline& outline, const std::filesystem::path& outlineFile,
                       const std::filesystem::path& mediaRoot, const Programs& programs);
    static Result make(const CourseOutline& outline, const std::filesystem::path& outlineFile,
                       const std::filesystem::path& mediaRoot)
    {
        return make(outline, outlineFile, mediaRoot, Programs{});
    }

    // A sound name that stays inside the wav folder: no folders, no "..", nothing hidden.
    static bool safeFileName(const std::string& name);
    // Whether the programs can be started.
    static bool available(const Programs& programs);
};
