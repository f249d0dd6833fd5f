/*
 * Decodes the bytes as a script file; a complete decode within the length limit must encode and
 * decode back to the same text.
 */
#include "FuzzInput.h"
#include "course/ScriptFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ScriptFile::Decoded decoded = ScriptFile::decode(fuzzBytes(data, size));
    if (decoded.complete && decoded.text.size() <= ScriptFile::kMaxLength) {
        const ScriptFile::Decoded again = ScriptFile::decode(ScriptFile::encode(decoded.text));
        FUZZ_REQUIRE(again.complete && again.text == decoded.text);
    }
    return 0;
}
