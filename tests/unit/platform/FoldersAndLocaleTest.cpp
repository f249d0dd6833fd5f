/*
 * Checks two platform helpers: the decimal separator taken from a QLocale, and where the program
 * keeps its files. isOnOpticalDisc reads a mounts table written to a temporary file, and the
 * deepest mount point that holds a path decides the answer. ProgramFolders is checked for the
 * order in which it picks the learner data folder: the option first, then the QUORVANTA_DATA
 * variable, then a folder beside the program. It is also checked for making that folder.
 * ScopedEnvironment stops one case's variable from leaking into the next.
 */
#include "platform/DecimalSeparator.h"
#include "platform/ProgramFolders.h"
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(DecimalSeparator, FollowsTheLocale)
{
    EXPECT_EQ(decimalSeparatorOf(QLocale(QLocale::English, QLocale::UnitedKingdom)), '.');
    EXPECT_EQ(decimalSeparatorOf(QLocale(QLocale::German, QLocale::Germany)), ',');
    EXPECT_EQ(decimalSeparatorOf(QLocale(QLocale::French, QLocale::France)), ',');
}

TEST(OpticalDisc, DecidedByTheMountThatHoldsThePath)
{
    QTemporaryDir dir;
    const fs::path mounts = fs::path(dir.path().toStdString()) / "mounts";
    // Each line holds device, mount point, type and flags. "\040" is how the table writes a blank,
    // so the first disc's mount point contains a space, as the first check shows.
    std::ofstream(mounts) << "/dev/vda1 / ext4 rw 0 0\n"
                             "/dev/sr0 /media/pupil/MATHS\\040DISC iso9660 ro 0 0\n"
                             "/dev/sr1 /mnt/dvd udf ro 0 0\n"
                             "/dev/sdb1 /mnt/dvd/usb vfat rw 0 0\n";
    EXPECT_TRUE(isOnOpticalDisc("/media/pupil/MATHS DISC/quorvanta", mounts));
    EXPECT_TRUE(isOnOpticalDisc("/mnt/dvd/bin", mounts));
    // /mnt/dvd/usb is mounted below /mnt/dvd and is not a disc type, so it decides for paths
    // beneath it.
    EXPECT_FALSE(isOnOpticalDisc("/mnt/dvd/usb/bin", mounts)); // a deeper mount wins
    // /mnt/dvdx starts with the same text as /mnt/dvd but is not inside it.
    EXPECT_FALSE(isOnOpticalDisc("/mnt/dvdx/bin", mounts));    // only whole folder names match
    EXPECT_FALSE(isOnOpticalDisc("/opt/quorvanta", mounts));
}

TEST(ProgramFolders, LearnerFilesBesideTheProgramWhenWritable)
{
    QTemporaryDir dir;
    const fs::path program = fs::path(dir.path().toStdString()) / "prog";
    fs::create_directories(program);
    // The data folder is made during construction, not on first use.
    ProgramFolders folders(program);
    EXPECT_EQ(folders.learnerDataFolder(), program / "maths data");
    EXPECT_TRUE(fs::is_directory(program / "maths data"));
    EXPECT_EQ(folders.programFile("program.txt"), program / "program.txt");
}

namespace {
// Sets an environment variable for the life of the object, restoring what was there.
class ScopedEnvironment {
public:
    // The old value is saved before anything changes. A nullopt value removes the variable, which
    // differs from setting it to an empty string.
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    // Restores the saved value, or removes the variable if it was not set before.
    ~ScopedEnvironment()
    {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    // Empty when the variable was absent, which is distinct from set but empty.
    std::optional<std::string> old_;
};
} // namespace

TEST(ProgramFolders, DataOptionThenEnvironmentThenBesideTheProgram)
{
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    const fs::path program = root / "prog";
    fs::create_directories(program);
    struct Case {
        const char* what;
        std::optional<std::string> option;
        std::optional<std::string> environment;
        fs::path expected;
    };
    // The second case expects an empty variable to act exactly like no variable.
    const Case cases[] = {
        {"nothing named", std::nullopt, std::nullopt, program / "maths data"},
        {"an empty variable names nothing", std::nullopt, "", program / "maths data"},
        {"the variable", std::nullopt, (root / "share" / "7b").string(), root / "share" / "7b"},
        {"the option", (root / "opt").string(), std::nullopt, root / "opt"},
        {"the option before the variable", (root / "opt").string(), (root / "env").string(), root / "opt"},
    };
    for (const Case& c : cases) {
        // Built inside the loop so the variable is restored after each case.
        ScopedEnvironment env("QUORVANTA_DATA", c.environment);
        const ProgramFolders folders(program, c.option);
        EXPECT_EQ(folders.learnerDataFolder(), c.expected) << c.what;
        EXPECT_TRUE(fs::is_directory(c.expected)) << c.what << ": the folder is made";
    }
    // Only the last case names root/env, and there the option wins, so nothing may create
    // root/env.
    EXPECT_FALSE(fs::exists(root / "env")) << "a folder that was not chosen is not made";
}

TEST(ProgramFolders, ARelativeDataFolderIsFixedWhenTheProgramStarts)
{
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    const fs::path before = fs::current_path();
    // The working directory is changed only while the folders are built. A relative option is
    // fixed against it at that moment, so restoring the directory afterwards must not move the
    // folder.
    fs::current_path(root);
    const ProgramFolders folders(root / "prog", std::string("pupils"));
    fs::current_path(before);
    EXPECT_EQ(folders.learnerDataFolder(), root / "pupils");
    EXPECT_TRUE(fs::is_directory(root / "pupils"));
}

TEST(ProgramFolders, ANamedFolderThatCannotBeMadeIsStillTheOneUsed)
{
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    // A plain file stands where the folder's parent should be, so the folder cannot be created.
    std::ofstream(root / "a file") << "in the way";
    const fs::path named = root / "a file" / "pupils";
    const ProgramFolders folders(root / "prog", named.string());
    EXPECT_EQ(folders.learnerDataFolder(), named) << "never somewhere the teacher does not look";
}
