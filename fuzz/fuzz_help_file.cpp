/*
 * Parses any bytes as a help file, then checks that every listed topic number finds its topic and
 * sends each of that topic's links through the fallback lookup.
 */
#include "FuzzInput.h"
#include "platform/HelpFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const HelpFile help = HelpFile::parse(fuzzBytes(data, size));
    (void)help.contentsTopic();
    for (const int number : help.topicNumbers()) {
        const HelpTopic* topic = help.find(number);
        FUZZ_REQUIRE(topic != nullptr);
        for (const int link : topic->links())
            (void)help.topicOrFallback(link);
    }
    (void)help.topicOrFallback(HelpFile::kNoHelpTopic);
    return 0;
}
