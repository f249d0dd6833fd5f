/*
 * Parses the bytes as a WAV file; any sound it accepts must keep its data range inside the input.
 */
#include "FuzzInput.h"
#include "platform/audio/WavSound.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (const auto sound = parseWav(fuzzBytes(data, size))) {
        FUZZ_REQUIRE(sound->dataOffset <= size && sound->dataSize <= size - sound->dataOffset);
        (void)sound->durationMs();
    }
    return 0;
}
