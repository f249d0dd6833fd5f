#pragma once
#include "authoring/CourseChecker.h"
#include <filesystem>
#include <map>
#include <optional>
#include <string>

// The pictures and sounds of a volume read as the program reads them: the same look-up below
// MediaRoot, the same bitmap reader and sprite rules, the same WAV parser the players use. Each
// file is read once however many scripts name it.
class MediaFileCheck {
public:
    explicit MediaFileCheck(std::filesystem::path mediaRoot);

    std::optional<CourseChecker::MediaFault> operator()(const std::string& relative, CourseChecker::MediaUse use);

    // The verdicts on bytes already read.
    static std::optional<CourseChecker::MediaFault> pictureFault(std::string_view bytes);
    static std::optional<CourseChecker::MediaFault> soundFault(std::string_view bytes);

private:
    std::filesystem::path root_;
    std::map<std::string, std::optional<CourseChecker::MediaFault>> verdicts_;
};
