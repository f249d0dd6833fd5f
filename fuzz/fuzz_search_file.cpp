/*
 * Decodes the bytes as a search file and checks that its keywords, once written back out, decode
 * to equal keywords.
 */
#include "FuzzInput.h"
#include "course/SearchFile.h"
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto decoded = SearchFile::decode(fuzzBytes(data, size));
    const auto* file = std::get_if<SearchFile::Decoded>(&decoded);
    if (!file)
        return 0;
    std::string written;
    // Keywords too long for the encoder throw length_error; such inputs are skipped rather than
    // counted as failures.
    try {
        written = SearchFile::encode(file->keywords);
    } catch (const std::length_error&) {
        return 0;
    }
    const auto again = SearchFile::decode(written);
    const auto* reread = std::get_if<SearchFile::Decoded>(&again);
    FUZZ_REQUIRE(reread && reread->keywords == file->keywords);
    return 0;
}
