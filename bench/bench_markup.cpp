// Markup rendering of a learning-point page onto an offscreen surface.
#include "BenchTimer.h"
#include "OffscreenPlatform.h"
#include "HeadlessServices.h"
#include "platform/graphics/Surface.h"
#include "presenter/MarkupRenderer.h"
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
// Eight texts, as the first benchmark's label counts. They mix '#' runs, trailing underscores, an
// empty text and one text that starts with a space.
const std::vector<std::string> kPage = {
    "#LAAdding fractions#_",
    "To add two fractions they must have the same #Bdenominator#.",
    "Change each fraction to an equal one with a #Ucommon# denominator;",
    " then add the numerators.",
    "",
    "#BExample:# 1/4 + 2/3 = 3/12 + 8/12 = 11/12",
    "Check the answer: is it in its #Bsimplest form#?_",
    "Remember: only the tops are added, the bottom stays the same.",
};
} // namespace

int main(int argc, char** argv)
{
    useOffscreenPlatform();
    QGuiApplication application(argc, argv);
    SilentPrompter prompter;
    Surface surface(261, 321);
    MarkupRenderer renderer(surface, prompter);

    BenchTimer::run("markup: draw a page of 8 texts (new page each time)", 50, [&] {
        // A new renderer is built each round, so every timing includes construction on the shared
        // surface as well as the eight prints.
        MarkupRenderer fresh(surface, prompter);
        fresh.moveTo(7, 10);
        for (const std::string& text : kPage)
            fresh.printText(text);
    });
    // The page is printed once, untimed, so that reprint has content to redraw.
    renderer.moveTo(7, 10);
    for (const std::string& text : kPage)
        renderer.printText(text);
    BenchTimer::run("markup: reprint the page", 50, [&] { renderer.reprint(); });
    BenchTimer::run("markup: one line with runs", 500, [&] {
        renderer.moveTo(7, 10);
        // The returned endX is handed to keep, so each round's result is consumed.
        keep(renderer.drawLine("Change to a #Bcommon# #Udenominator# first;").endX);
    });
    return 0;
}
