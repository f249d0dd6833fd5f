#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One record of the course map: a node of the course tree in depth-first order.
struct CourseMapRecord {
    int level = 0;          // depth: 0 the root, 1 subject area, 2 group, 3 topic, 4 item
    int nodeType = 1;       // 1 branch, 2 question, 3 learning point, 4 help item
    int scriptId = 0;       // script file number of a leaf; 0 for branches
    std::string caption;    // may itself contain '@'
    std::int16_t tierMask = 0;  // 1 Higher, 2 Intermediate, 4 Foundation

    bool operator==(const CourseMapRecord&) const = default;
};

// The course map file, "mathdemo\database\treeView.map".
struct CourseMap {
    // The largest course map read: tens of thousands of records with long captions fit inside it;
    // the counts alone could describe a gigabyte.
    static constexpr std::size_t kLargestFile = 4 * 1024 * 1024;

    std::array<std::int16_t, 4> reserved{};
    std::int16_t nextFreeId = 0;    // the script ID the next added item would get
    std::vector<CourseMapRecord> records;

    bool operator==(const CourseMap&) const = default;
};

// Why a course map could not be read; record is 1-based, 0 for the header.
struct CourseMapError {
    int record = 0;
    std::string reason;
};

// Reads a course map. Every count and length is checked against the bytes present, and the
// numeric fields of each record must be plain decimal numbers.
std::variant<CourseMap, CourseMapError> parseCourseMap(std::string_view bytes);

// Writes a course map byte for byte as the program reads it. Throws std::length_error when a
// record text or the record count does not fit its 16-bit field.
std::string writeCourseMap(const CourseMap& map);

// The record text "level@type@id@caption".
std::string courseMapRecordText(const CourseMapRecord& record);
