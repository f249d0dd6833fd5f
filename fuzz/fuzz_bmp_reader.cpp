#include "FuzzInput.h"
#include "platform/graphics/BmpReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (const auto image = BmpReader::read(fuzzBytes(data, size)))
        FUZZ_REQUIRE(!image->isNull());
    return 0;
}
