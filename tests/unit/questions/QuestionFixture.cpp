/*
 * Builds the shared test world for the question engine: 8-bit BMP images written as byte strings,
 * a media volume holding subject backgrounds and demo pictures, and a folder of icon files that
 * the program's pictures are pointed at. The fixture constructor fills the volume and the session
 * before making the engine from the recording ports. The helpers then drive the engine as a run
 * does: set a script, reset it, process its commands, then type into fields and submit.
 */
#include "QuestionFixture.h"
#include "platform/graphics/ProgramImages.h"
#include <fstream>

namespace {
// Writes the low byte first, as BMP headers are little-endian; any bits above 16 are dropped.
void put16(std::string& out, unsigned v)
{
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
// Low half first, so 0x00010002 becomes the bytes 02 00 01 00.
void put32(std::string& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
} // namespace

std::string solidBmp(int width, int height, unsigned rgb, bool transparentBorder)
{
    const int colours = 16;
    // Each pixel row is padded to a multiple of four bytes: width 261 gives (261+3)/4*4 = 264,
    // while width 20 stays 20.
    const int stride = (width + 3) / 4 * 4;
    std::string out = "BM";
    // Pixel data starts after the 14-byte file header, the 40-byte info header and 16 four-byte
    // palette entries: 14+40+64 = 118.
    const std::uint32_t offset = 14 + 40 + colours * 4;
    put32(out, offset + static_cast<std::uint32_t>(stride * height));
    put32(out, 0);
    put32(out, offset);
    // Info header: its own size, width, a positive height, one plane, 8 bits per pixel, no
    // compression, image size, two resolution fields, 16 palette entries used and 0 important
    // colours.
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(height));
    put16(out, 1);
    put16(out, 8);
    put32(out, 0);
    put32(out, static_cast<std::uint32_t>(stride * height));
    put32(out, 2835);
    put32(out, 2835);
    put32(out, colours);
    put32(out, 0);
    // Only entries 1 and 10 carry colours; every other entry is black.
    for (int i = 0; i < colours; ++i)
        put32(out, i == 1 ? rgb : i == 10 ? 0xFF00FF : 0);
    // A positive height means the rows are stored bottom-up, so the first row written gets y =
    // height-1; the border test treats the top and bottom rows alike.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < stride; ++x) {
            const bool border = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            // Padding bytes past the width are 0. Edge pixels use entry 10 only when a see-through
            // border is asked for; every other pixel uses entry 1.
            out.push_back(static_cast<char>(x >= width ? 0 : transparentBorder && border ? 10 : 1));
        }
    }
    return out;
}

void writeQuestionIcons(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    const char* page[] = {"qBack", "qBackOff", "qBackIn", "qForward", "qForwardOff", "qForwardIn", "qSubmit"};
    const char* action[] = {"qLearn", "qLearnOff", "qLearnIn", "qNext", "qNextOff", "qNextIn", "qMenu", "qMenuOff", "qMenuIn"};
    // The colour is raised by 0x0A0A0A before each file, so each icon is different: the first page
    // icon gets 0x1A2A3A and the next 0x243444.
    unsigned colour = 0x102030;
    for (const char* name : page) {
        std::ofstream(folder / (std::string(name) + ".bmp"), std::ios::binary) << solidBmp(20, 17, colour += 0x0A0A0A);
    }
    for (const char* name : action) {
        std::ofstream(folder / (std::string(name) + ".bmp"), std::ios::binary) << solidBmp(27, 28, colour += 0x0A0A0A);
    }
    // Called only after every icon file has been written.
    ProgramImages::setFolder(folder);
}

QuestionFixture::QuestionFixture()
{
    env.makeVolume();
    // One background per subject area, all the same light colour; BackgroundFollowsTheSubjectArea
    // replaces pasq.bmp.
    for (const char* name : {"plnbgdq.bmp", "babbackq.bmp", "fiboq.bmp", "gibbq.bmp", "pasq.bmp"})
        env.addMediaFile(std::string("mathint\\") + name, solidBmp(261, 321, 0xF8F8F0));
    env.addMediaFile("mathDemo\\pictures\\red.bmp", solidBmp(12, 10, 0xFF0000));
    env.addMediaFile("mathDemo\\pictures\\blue.bmp", solidBmp(12, 10, 0x0000FF));
    env.addMediaFile("mathDemo\\pictures\\keystpiv.bmp", solidBmp(20, 17, 0x00A000, true));
    env.addMediaFile("mathDemo\\pictures\\equatico.bmp", solidBmp(24, 24, 0xA0A000, true));
    writeQuestionIcons(env.root() / "program-images");
    // Tests rely on these defaults: run mode 2, tier 1, node 5 (where look-ahead walks start, seen
    // as "walk 5,3") and a break time of 0xFFFFFFFF, so no break reminder comes unless a test
    // lowers it.
    session().runMode = 2;
    session().tier = 1;
    session().autoOpen = kTrue;
    session().currentNode = 5;
    session().breakDueAt = 0xFFFFFFFF;
    // The engine is built last, once the volume, icons and session are in place.
    engine = std::make_unique<QuestionEngine>(env.services, ports());
}

// Gives the engine pointers to this fixture's recording fakes; QuestionDialogsFixture swaps in its
// own dialogs.
QuestionPorts QuestionFixture::ports()
{
    QuestionPorts p;
    p.runControl = &run;
    p.course = &course;
    p.feedback = &feedback;
    p.dialogs = &dialogs;
    return p;
}

// Every line, including the last, ends in CRLF: {"a","b"} gives "a\r\nb\r\n".
std::string QuestionFixture::script(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

void QuestionFixture::runScript(const std::string& text)
{
    engine->setScript(text);
    engine->reset();
    engine->processCommands();
}

void QuestionFixture::type(int n, const std::string& text)
{
    // The stored text is what was typed plus one space, so "4" becomes "4 ".
    engine->layout().field(n).text = text + " ";
}

void QuestionFixture::submit()
{
    // 300 ms is past the click guard; ClicksRightAfterARunAreIgnored shows a click 100 ms after a
    // run being ignored.
    env.scheduler.advance(300);
    engine->submit();
}

std::vector<std::string> QuestionFixture::lineTexts()
{
    std::vector<std::string> texts;
    // Only the lines of the page currently shown are returned.
    for (const auto& line : engine->pages().current().lines)
        texts.push_back(line.text);
    return texts;
}
