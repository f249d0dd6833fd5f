/*
 * Checks the About window and the licence files against what ships. The first test loads the
 * shipped program texts and requires each credit line to be one of texts 1 to 300, bare or with
 * "#b" in front, or empty; it also checks the version label and window title. The second test
 * reads files from the source tree and looks for the licence in each place it should be declared.
 */
#include "app/ProgramVersion.h"
#include "app/frmSplashScreen.h"
#include "core/ProgramText.h"
#include "platform/MediaStore.h"
#include "support/QtTestApp.h"
#include "support/TestEnvironment.h"
#include <QLabel>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {
std::string sourceFile(const char* name)
{
    // A missing or unreadable file reads as empty, so each find below gives npos and the check
    // fails instead of the test crashing; the second argument caps the read at 1 MiB.
    return readWholeFile(std::filesystem::path(QV_SOURCE_DIR) / name, std::size_t{1} << 20).value_or(std::string());
}
} // namespace

// The About window says only what is true of this program: every line is a program text (no
// names made up in the code), the licence is stated, and the version is this build's.
TEST(AboutWindow, ShowsTheProgramItsLicenceAndThisBuildsVersion)
{
    ensureQtApplication();
    TestEnvironment env;
    env.useShippedProgramTexts();
    // The empty string is a member so a blank credit line passes the check below.
    std::set<std::string> programTexts{""};
    for (int n = 1; n <= 300; ++n) {
        programTexts.insert(getText(n));
        // Each text is also allowed with "#b" in front, which the first line is required to have.
        programTexts.insert("#b" + getText(n));
    }
    const std::vector<std::string> lines = frmSplashScreen::creditLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "#b" + getText(61));
    // The lines are joined, one per line, so the licence and heading searches below cover all of
    // them at once.
    std::string all;
    for (const std::string& line : lines) {
        EXPECT_EQ(programTexts.count(line), 1u) << "not a program text: " << line;
        all += line + "\n";
    }
    EXPECT_NE(all.find("GPL-3.0-or-later"), std::string::npos);
    // Texts 163 to 169 must not appear anywhere in the joined credits.
    for (int heading = 163; heading <= 169; ++heading) // producer, design, ... voices: nobody of that kind
        EXPECT_EQ(all.find(getText(heading)), std::string::npos) << getText(heading);

    frmSplashScreen about;
    const QString version = about.versionLabel()->text();
    EXPECT_TRUE(version.endsWith(QString::fromLatin1(kProgramVersion))) << version.toStdString();
    EXPECT_FALSE(version.contains(QStringLiteral("1997")));
    // Ties the compiled version constant to the build's version macro, so the two cannot drift
    // apart.
    EXPECT_EQ(std::string(kProgramVersion), QUORVANTA_VERSION);
    EXPECT_EQ(about.windowTitle().toStdString(), getText(24) + " " + getText(61));
}

TEST(AboutWindow, TheLicenceGoesWithTheSourceAndIsDeclared)
{
    const std::string licence = sourceFile("COPYING");
    EXPECT_NE(licence.find("GNU GENERAL PUBLIC LICENSE"), std::string::npos);
    EXPECT_NE(licence.find("Version 3, 29 June 2007"), std::string::npos);
    EXPECT_NE(sourceFile("resources/org.quorvanta.Quorvanta.metainfo.xml").find(
                  "<project_license>GPL-3.0-or-later</project_license>"),
              std::string::npos);
    EXPECT_NE(sourceFile("README.md").find("GPL-3.0-or-later"), std::string::npos);
    EXPECT_NE(sourceFile("CMakeLists.txt").find("install(FILES COPYING"), std::string::npos);
}
