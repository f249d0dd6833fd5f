#include "platform/DecimalSeparator.h"
#include "platform/ProgramFolders.h"
#include <QTemporaryDir>
#include <fstream>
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
    std::ofstream(mounts) << "/dev/vda1 / ext4 rw 0 0\n"
                             "/dev/sr0 /media/pupil/MATHS\\040DISC iso9660 ro 0 0\n"
                             "/dev/sr1 /mnt/dvd udf ro 0 0\n"
                             "/dev/sdb1 /mnt/dvd/usb vfat rw 0 0\n";
    EXPECT_TRUE(isOnOpticalDisc("/media/pupil/MATHS DISC/quorvanta", mounts));
    EXPECT_TRUE(isOnOpticalDisc("/mnt/dvd/bin", mounts));
    EXPECT_FALSE(isOnOpticalDisc("/mnt/dvd/usb/bin", mounts)); // a deeper mount wins
    EXPECT_FALSE(isOnOpticalDisc("/mnt/dvdx/bin", mounts));    // only whole folder names match
    EXPECT_FALSE(isOnOpticalDisc("/opt/quorvanta", mounts));
}

TEST(ProgramFolders, LearnerFilesBesideTheProgramWhenWritable)
{
    QTemporaryDir dir;
    const fs::path program = fs::path(dir.path().toStdString()) / "prog";
    fs::create_directories(program);
    ProgramFolders folders(program);
    EXPECT_EQ(folders.learnerDataFolder(), program / "maths data");
    EXPECT_TRUE(fs::is_directory(program / "maths data"));
    EXPECT_EQ(folders.programFile("program.txt"), program / "program.txt");
}
