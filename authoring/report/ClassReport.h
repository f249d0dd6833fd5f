#pragma once
#include "authoring/report/PupilFigures.h"
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <string>
#include <vector>

// Every learner file in one folder, as a teacher reads a class: each pupil's figures, sorted by
// name, and the files that could not be read with the reason. One damaged file never stops the
// rest from being read.
struct ClassReport {
    struct Unreadable {
        std::string name;  // the file's name, UTF-8
        std::string why;
    };
    std::vector<PupilFigures> pupils;
    std::vector<Unreadable> unreadable;

    // Reads the files named *.qvm (in any letter case) directly in the folder; subfolders and
    // other files (locks, backups) are not looked at. False with why when the folder itself
    // cannot be listed.
    // The progress figures are there only with a course.
    static bool read(const std::filesystem::path& folder, ClassCourse* course, ClassReport& report, std::string& why);
    // One pupil's figures from a learner file's bytes; false with why when it is not one.
    static bool readPupil(const std::string& name, std::string_view bytes, ClassCourse* course, PupilFigures& figures,
                          std::string& why);
};
