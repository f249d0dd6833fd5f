/*
 * Parses the bytes as tool clipboard text, and any parsed text must reparse to the same flags and
 * value. The separator, decode and flag helpers also run on the raw bytes.
 */
#include "FuzzInput.h"
#include "tools/ToolClipboardText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzzBytes(data, size);
    if (const auto parsed = ToolClipboardText::parse(text)) {
        (void)ToolClipboardText::unitSeparator(parsed->value);
        const auto again = ToolClipboardText::parse(parsed->text());
        FUZZ_REQUIRE(again && again->flags == parsed->flags && again->value == parsed->value);
    }
    (void)ToolClipboardText::unitSeparator(text);
    (void)decodeToolText(text);
    for (int mask = 1; mask <= ToolTextFlags::Formula; mask <<= 1)
        (void)toolTextHasFlag(text, mask);
    return 0;
}
