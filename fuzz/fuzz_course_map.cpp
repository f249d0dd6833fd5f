#include "FuzzInput.h"
#include "course/CourseMap.h"
#include <stdexcept>

// A map that parses must write back to bytes that parse to the same map.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto parsed = parseCourseMap(fuzzBytes(data, size));
    const auto* map = std::get_if<CourseMap>(&parsed);
    if (!map)
        return 0;
    std::string written;
    try {
        written = writeCourseMap(*map);
    } catch (const std::length_error&) {
        return 0;
    }
    const auto reparsed = parseCourseMap(written);
    const auto* again = std::get_if<CourseMap>(&reparsed);
    FUZZ_REQUIRE(again && *again == *map);
    for (const CourseMapRecord& record : map->records)
        (void)courseMapRecordText(record);
    return 0;
}
