/*
 * Loads the bytes as the program's text table, which must report loaded for any input, then reads
 * every text and their join.
 */
#include "FuzzInput.h"
#include "core/ProgramText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ProgramText texts;
    texts.loadFrom(std::string(fuzzBytes(data, size)));
    FUZZ_REQUIRE(texts.loaded());
    for (int n = 1; n <= ProgramText::kCount; ++n)
        (void)texts.getText(n);
    (void)texts.join(1, ProgramText::kCount);
    return 0;
}
