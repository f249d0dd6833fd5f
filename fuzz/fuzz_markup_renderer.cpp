#include "FuzzApplication.h"
#include "FuzzInput.h"
#include "platform/graphics/Surface.h"
#include "presenter/MarkupRenderer.h"
#include "support/ScriptedPrompter.h"

// One text through the learning-point renderer: drawn as a record, in method mode, redrawn, and
// drawn again as a single line near the page's edges.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ensureFuzzApplication();
    const std::string text(fuzzBytes(data, size));
    ScriptedPrompter prompter;
    Surface surface(261, 321);
    MarkupRenderer renderer(surface, prompter);
    renderer.setKeyStepTitles([](int n) { return n % 3 == 0 ? std::string() : "Step " + std::to_string(n); });

    renderer.moveTo(10, 10);
    renderer.printText(text);
    renderer.newLine();
    renderer.beginMethod();
    renderer.printText(text);
    renderer.endMethodAndDefinition();
    renderer.setCurrentKeyPoint(1);
    renderer.reprint();
    renderer.moveTo(250, 315);
    renderer.drawLine(text);
    renderer.reset();
    return 0;
}
