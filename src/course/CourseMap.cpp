/*
 * Converts the course map between its bytes and CourseMap. The header holds four reserved values,
 * the next free ID and a record count, all 16-bit, and each record then has a text and its tier
 * mask. Reading checks every field and reports the first bad one as a CourseMapError; writing
 * emits the same layout in the same order.
 */
#include "course/CourseMap.h"
#include "course/ByteReader.h"
#include "course/ByteWriter.h"
#include <charconv>
#include <stdexcept>

namespace {
// Accepts only a whole decimal number with optional spaces around it: " 12 " gives 12, while "",
// "1x" and "+3" fail. A leading minus parses, so callers refuse negatives themselves.
bool parseNumber(std::string_view text, int& value)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.empty())
        return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}
} // namespace

std::string courseMapRecordText(const CourseMapRecord& record)
{
    // Numbers are written by std::to_string, so a field read as " 3" comes back as "3": the text
    // round-trips in value, not always byte for byte.
    return std::to_string(record.level) + "@" + std::to_string(record.nodeType) + "@" +
           std::to_string(record.scriptId) + "@" + record.caption;
}

std::variant<CourseMap, CourseMapError> parseCourseMap(std::string_view bytes)
{
    ByteReader in(bytes);
    CourseMap map;
    for (auto& r : map.reserved)
        in.i16(r);
    in.i16(map.nextFreeId);
    std::int16_t count = 0;
    in.i16(count);
    if (!in.ok())
        return CourseMapError{0, "the file is shorter than its header"};
    if (count < 0)
        return CourseMapError{0, "the record count is negative"};
    // Each record needs at least its two 16-bit fields: a count larger than that is damage,
    // not a reason to reserve memory.
    if (static_cast<std::size_t>(count) * 4 > in.remaining())
        return CourseMapError{0, "the record count " + std::to_string(count) + " is larger than the file"};
    map.records.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) {
        std::string text;
        CourseMapRecord record;
        if (!in.string(text) || !in.i16(record.tierMask))
            return CourseMapError{i, "the record runs past the end of the file"};
        // Only the first three '@' split the text, so "2@3@145@Area @ edge" gives level 2, type 3,
        // script 145 and caption "Area @ edge".
        const auto at1 = text.find('@');
        const auto at2 = at1 == std::string::npos ? at1 : text.find('@', at1 + 1);
        const auto at3 = at2 == std::string::npos ? at2 : text.find('@', at2 + 1);
        if (at3 == std::string::npos)
            return CourseMapError{i, "the record \"" + text + "\" has fewer than four fields"};
        const std::string_view view(text);
        if (!parseNumber(view.substr(0, at1), record.level) || record.level < 0)
            return CourseMapError{i, "the level of \"" + text + "\" is not a number"};
        if (!parseNumber(view.substr(at1 + 1, at2 - at1 - 1), record.nodeType) || record.nodeType < 1 ||
            record.nodeType > 4)
            return CourseMapError{i, "the node type of \"" + text + "\" is not 1, 2, 3 or 4"};
        if (!parseNumber(view.substr(at2 + 1, at3 - at2 - 1), record.scriptId) || record.scriptId < 0)
            return CourseMapError{i, "the script ID of \"" + text + "\" is not a number"};
        record.caption = text.substr(at3 + 1);
        map.records.push_back(std::move(record));
    }
    return map;
}

std::string writeCourseMap(const CourseMap& map)
{
    // 32767 is the largest value of the signed 16-bit count written below.
    if (map.records.size() > 32767)
        throw std::length_error("a course map holds at most 32767 records");
    ByteWriter out;
    for (auto r : map.reserved)
        out.i16(r);
    out.i16(map.nextFreeId);
    out.i16(static_cast<std::int16_t>(map.records.size()));
    for (const auto& record : map.records) {
        out.string(courseMapRecordText(record));
        out.i16(record.tierMask);
    }
    return out.take();
}
