#include "platform/graphics/ProgramFonts.h"
#include "platform/graphics/FontconfigWarmUp.h"
#include <QFontDatabase>
#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <fontconfig/fontconfig.h>
#include <cstring>
#include <string>

namespace {
constexpr std::array<const char*, 8> kFontFiles = {
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Italic.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-BoldItalic.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf"};

bool g_attempted = false;
bool g_complete = false;

std::string lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
// Which of the program's font files fontconfig already offers every program (the installed
// fonts). Qt builds its font list from the same fontconfig, so these need no second registration,
// which would make fontconfig read each file again: a good part of the program's start-up.
std::array<bool, kFontFiles.size()> installedFontFiles()
{
    std::array<bool, kFontFiles.size()> installed{};
    if (!FcInit())
        return installed;
    const FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetSystem);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch || !file)
            continue;
        for (std::size_t f = 0; f < kFontFiles.size(); ++f)
            if (!installed[f] && std::strcmp(reinterpret_cast<const char*>(file), kFontFiles[f]) == 0)
                installed[f] = true;
    }
    return installed;
}
} // namespace

bool ProgramFonts::load()
{
    if (g_attempted)
        return g_complete;
    if (!QGuiApplication::instance())
        return false;
    g_attempted = true;
    g_complete = true;
    FontconfigWarmUp::waitForAny();
    const auto installed = installedFontFiles();
    for (std::size_t f = 0; f < kFontFiles.size(); ++f) {
        if (!installed[f] && QFontDatabase::addApplicationFont(QString::fromLatin1(kFontFiles[f])) < 0)
            g_complete = false;
    }
    return g_complete;
}

QString ProgramFonts::bodyFamily() { return QStringLiteral("DejaVu Sans"); }
QString ProgramFonts::headingFamily() { return QStringLiteral("Liberation Sans"); }

QString ProgramFonts::familyFor(std::string_view courseName)
{
    const std::string name = lower(courseName);
    if (name == "arial" || name == "ms sans serif" || name.rfind("arial ", 0) == 0)
        return headingFamily();
    return bodyFamily();
}

int ProgramFonts::pixelSize(double points)
{
    return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0)));
}

QFont ProgramFonts::font(const FontChoice& spec, bool algebraLetter)
{
    load();
    QFont font(familyFor(spec.name));
    font.setPixelSize(pixelSize(spec.size));
    font.setBold(spec.bold);
    font.setItalic(spec.italic || algebraLetter);
    font.setUnderline(spec.underline);
    font.setKerning(false);
    // The pages were designed for a bitmap font: no smoothing, so that drawing a text twice at the
    // same place (every page redraw does) leaves exactly the same pixels.
    // Nor shaping: the pages' text is Latin, drawn glyph by glyph from the font's character map as
    // the design's bitmap font was (kerning is off above); shaping each run through HarfBuzz was
    // most of the cost of laying text out.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias | QFont::PreferNoShaping));
    // Full hinting fits the glyphs to the pixel grid the pages were designed on. When the program
    // is zoomed, text drawn straight onto a window is laid out at the design size but rendered on
    // the finer grid, and fully hinted advances then leave gaps inside words ("w hole"); hinting
    // only vertically keeps the words whole there.
    const bool zoomed = qGuiApp && qGuiApp->devicePixelRatio() > 1.0;
    font.setHintingPreference(zoomed ? QFont::PreferVerticalHinting : QFont::PreferFullHinting);
    return font;
}
