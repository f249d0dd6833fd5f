#include "FuzzInput.h"
#include "platform/graphics/BmpReader.h"
#include "platform/graphics/ScreenPicture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzzBytes(data, size);
    const auto image = BmpReader::read(bytes);
    if (image)
        FUZZ_REQUIRE(!image->isNull());
    // Reading straight into screen colour accepts exactly the same files and gives the same
    // pixels as reading and then converting.
    for (const int seeThrough : {-1, 0}) {
        const auto screen = BmpReader::readForScreen(bytes, seeThrough);
        FUZZ_REQUIRE(screen.has_value() == image.has_value());
        if (screen)
            FUZZ_REQUIRE(*screen == screenPicture(*image, seeThrough));
    }
    return 0;
}
