/*
 * Checks MediaStore and readWholeFile. MediaStore finds the course volume among candidate folders
 * by a marker file, then maps the course's own spelling of paths onto real files beneath that
 * volume. The fixture gives each test an empty temporary folder and a write helper that makes
 * parent folders first. When no volume was located, resolve finds nothing. Once one is located,
 * resolve refuses any name that would lead outside its root.
 */
#include "platform/MediaStore.h"
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

class MediaStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    fs::path base() const { return fs::path(dir.path().toStdString()); }
    void write(const fs::path& p, const std::string& data)
    {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << data;
    }
};

TEST_F(MediaStoreTest, FindsVolumeByMarkerInCandidateOrder)
{
    // The missing candidate is skipped, and the first existing one lacks the marker. The root is
    // the marker's folder inside the second candidate, not the candidate itself.
    write(base() / "first" / "readme.txt", "no course here");
    write(base() / "second" / "BrindleMath" / "maths.del", "");
    MediaStore store({base() / "missing", base() / "first", base() / "second"});
    ASSERT_TRUE(store.locate());
    EXPECT_EQ(store.root(), base() / "second" / "BrindleMath");
}

TEST_F(MediaStoreTest, NoVolumeFound)
{
    MediaStore store({base() / "nothing"});
    EXPECT_FALSE(store.locate());
    EXPECT_FALSE(store.resolve("maths.del").has_value());
}

TEST_F(MediaStoreTest, ResolvesCourseSpellingOfPaths)
{
    // On disk the names use mixed case, and the lookups below spell every part differently, so
    // matching ignores letter case in each part.
    write(base() / "v" / "brindlemath" / "maths.del", "");
    write(base() / "v" / "brindlemath" / "mathdemo" / "Pictures" / "Tri.bmp", "BM");
    write(base() / "v" / "brindlemath" / "mathdemo" / "database" / "treeView.map", "map");
    MediaStore store({base() / "v"});
    ASSERT_TRUE(store.locate());
    EXPECT_TRUE(store.resolve("mathDemo\\pictures\\TRI.BMP").has_value());     // letter case
    EXPECT_TRUE(store.resolve("mathdemo/pictures/tri.bmp").has_value());       // forward slashes
    EXPECT_TRUE(store.resolve("mathdemo\\\\pictures\\.\\tri.bmp").has_value()); // empty and "." parts
    // A limit of 3 admits this three-byte file.
    EXPECT_EQ(store.readAll("MATHDEMO\\DATABASE\\TREEVIEW.MAP", FileLimit::atMost(3)).value_or(""), "map");
    EXPECT_FALSE(store.resolve("mathdemo\\pictures\\none.bmp").has_value());
}

TEST_F(MediaStoreTest, RefusesPathsLeavingTheRoot)
{
    write(base() / "v" / "brindlemath" / "maths.del", "");
    write(base() / "v" / "secret.txt", "secret");
    write(base() / "outside.txt", "outside");
    // A file link and a folder link inside the root both point outside it, so following either
    // must be refused just as ".." is.
    fs::create_symlink(base() / "outside.txt", base() / "v" / "brindlemath" / "link.txt");
    fs::create_directory_symlink(base(), base() / "v" / "brindlemath" / "up");
    MediaStore store({base() / "v"});
    ASSERT_TRUE(store.locate());
    // Parent steps, rooted paths with either slash, a drive letter, both links and the empty name
    // must all fail.
    for (const char* bad : {"..\\secret.txt", "mathdemo\\..\\..\\secret.txt", "\\etc\\passwd", "/etc/passwd",
                            "C:\\secret.txt", "link.txt", "up\\outside.txt", ""})
        EXPECT_FALSE(store.resolve(bad).has_value()) << bad;
}

TEST_F(MediaStoreTest, ReadsWholeFilesAndRefusesWhatIsNoFile)
{
    // Over 300 KiB of varied bytes, including zeros, so a read that stops early or at a zero byte
    // is caught. The limit passed is the largest file's size.
    std::string large(300 * 1024 + 7, '\0');
    for (std::size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>(i * 131 % 251);
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {{"empty.bin", ""}, {"small.bin", std::string("a\0b\r\n", 5)}, {"large.bin", large}};
    for (const auto& f : files) {
        write(base() / f.name, f.bytes);
        const auto read = readWholeFile(base() / f.name, large.size());
        ASSERT_TRUE(read.has_value()) << f.name;
        EXPECT_EQ(*read, f.bytes) << f.name;
    }
    // A missing file, a folder and a FIFO are each refused.
    EXPECT_FALSE(readWholeFile(base() / "missing.bin", 1).has_value());
    EXPECT_FALSE(readWholeFile(base(), 1).has_value()) << "a folder";
    const fs::path pipe = base() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Opening a FIFO that has no writer would normally block, so the call must refuse the pipe and
    // return at once.
    EXPECT_FALSE(readWholeFile(pipe, 1).has_value()) << "a named pipe with no writer, without waiting for one";
}
