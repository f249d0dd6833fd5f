/*
 * Checks the reading of files from disk in a fresh temporary folder. Each test makes or writes a
 * file through the fixture, reads it with a FileLimit and checks the refusal kind, the bytes
 * returned, and the size and limit reported. digitLimit builds a limit whose first byte sets the
 * allowed size, so the header path can be tested with files a few characters long. The text of a
 * refusal is checked through refusalReason and fileRefusalText.
 */
#include "platform/RegularFile.h"
#include "support/HostileFiles.h"
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {
// Each test gets its own QTemporaryDir, so tests can reuse names such as "file" without meeting
// each other's files.
class RegularFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    fs::path at(const std::string& name) const { return fs::path(dir.path().toStdString()) / name; }
    fs::path write(const std::string& name, const std::string& bytes) const
    {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its path is returned. Binary mode keeps '\0' and "\r\n" exactly as given.
        // ofstream truncates by default, so a shorter rewrite of the same name leaves nothing of a
        // longer earlier one.
        std::ofstream(at(name), std::ios::binary) << bytes;
        return at(name);
    }
};

// A limit whose header is its first byte: 'n' says the file may be n bytes long (as a digit),
// anything else is impossible.
FileLimit digitLimit(std::size_t maxBytes)
{
    // Starting from atMost keeps the overall cap in force whatever the header allows, and
    // headBytes = 1 hands the header function only the first byte.
    FileLimit limit = FileLimit::atMost(maxBytes);
    limit.headBytes = 1;
    // The second argument is ignored. For "3abcd" the head is "3", so the file may be 3 bytes, and
    // its 5 bytes are refused as TooLarge. A non-digit or an empty head gives nullopt, which the
    // header test expects as Impossible.
    limit.fromHead = [](std::string_view head, std::uint64_t) -> std::optional<std::size_t> {
        if (head.empty() || head[0] < '0' || head[0] > '9')
            return std::nullopt;
        return static_cast<std::size_t>(head[0] - '0');
    };
    return limit;
}
} // namespace

TEST_F(RegularFileTest, WhatIsNoOrdinaryFileOrTooLargeIsRefusedWithoutReadingIt)
{
    const struct {
        HostileFiles::Kind kind;
        FileRefusal refusal;
    } expected[] = {
        {HostileFiles::Kind::NamedPipe, FileRefusal::NotAFile},   {HostileFiles::Kind::Device, FileRefusal::NotAFile},
        {HostileFiles::Kind::HugeFile, FileRefusal::TooLarge},    {HostileFiles::Kind::LinkToPipe, FileRefusal::NotAFile},
        {HostileFiles::Kind::LinkToHugeFile, FileRefusal::TooLarge}, {HostileFiles::Kind::Folder, FileRefusal::NotAFile},
    };
    // ASSERT_NE below stops the test if HostileFiles gains a kind that has no expected refusal in
    // the table.
    for (const auto& c : HostileFiles::everyKind()) {
        HostileFiles::make(c.kind, at("file"));
        const FileReadResult read = readRegularFile(at("file"), FileLimit::atMost(1024));
        const auto wanted = std::find_if(std::begin(expected), std::end(expected), [&](const auto& e) { return e.kind == c.kind; });
        ASSERT_NE(wanted, std::end(expected)) << c.what;
        EXPECT_EQ(read.refusal, wanted->refusal) << c.what;
        EXPECT_TRUE(read.bytes.empty()) << c.what;
        EXPECT_TRUE(read.refusedForItsContent()) << c.what;
        // readWholeFile gives no value for the same files, so its callers cannot get bytes that
        // readRegularFile refuses.
        EXPECT_FALSE(readWholeFile(at("file"), 1024).has_value()) << c.what;
    }
    // /dev/zero never reaches an end when read, so it must be refused by its type and not by
    // counting bytes.
    const FileReadResult device = readRegularFile("/dev/zero", FileLimit::atMost(1024));
    EXPECT_EQ(device.refusal, FileRefusal::NotAFile);
}

TEST_F(RegularFileTest, AFileIsReadUpToItsLimitAndNotAByteBeyond)
{
    // The explicit length is needed because the literal holds a '\0'. Without it the string would
    // end after "a".
    const std::string bytes("a\0b\r\n", 5);
    write("five", bytes);
    const struct {
        std::size_t limit;
        bool read;
    } cases[] = {{5, true}, {6, true}, {4, false}, {0, false}};
    for (const auto& c : cases) {
        const FileReadResult read = readRegularFile(at("five"), FileLimit::atMost(c.limit));
        EXPECT_EQ(read.ok(), c.read) << c.limit;
        EXPECT_EQ(read.bytes, c.read ? bytes : "") << c.limit;
        if (!c.read) {
            EXPECT_EQ(read.refusal, FileRefusal::TooLarge) << c.limit;
            EXPECT_EQ(read.allowed, c.limit);
            EXPECT_EQ(read.size, 5u);
        }
    }
    write("empty", "");
    // An empty file under a zero limit reads as an empty string and is not refused; value_or("x")
    // would give "x" if it were refused.
    EXPECT_EQ(readWholeFile(at("empty"), 0).value_or("x"), "");
}

TEST_F(RegularFileTest, AHeaderCanLowerTheLimitOrRefuseTheFile)
{
    const struct {
        const char* bytes;
        FileRefusal refusal;
    } cases[] = {
        {"5abcd", FileRefusal::None},        // exactly what its header allows
        {"3abcd", FileRefusal::TooLarge},    // more than its header allows
        {"9abcd", FileRefusal::None},        // the header allows more than is there
        {"x", FileRefusal::Impossible},      // no header this kind has
        {"", FileRefusal::Impossible},
        {"9abcdefghij", FileRefusal::TooLarge}, // within its header's word, beyond the kind's limit
    };
    // "9abcd" shows that the header's 9 is only an upper bound: 5 bytes are under both 9 and the
    // cap of 8.
    for (const auto& c : cases) {
        write("headed", c.bytes);
        // The file is rewritten for each case, and a refused read must return no bytes at all, not
        // a prefix.
        const FileReadResult read = readRegularFile(at("headed"), digitLimit(8));
        EXPECT_EQ(read.refusal, c.refusal) << c.bytes;
        EXPECT_EQ(read.bytes, read.ok() ? std::string(c.bytes) : "") << c.bytes;
    }
    // A sparse file whose header allows little is refused without its gigabytes being read.
    HostileFiles::makeSparse(at("huge"), HostileFiles::kFourGiB, "2");
    // A cap of 2^40 bytes is far above 4 GiB, so only the header byte '2' can cause the TooLarge
    // refusal.
    FileLimit generous = digitLimit(std::size_t{1} << 40);
    EXPECT_EQ(readRegularFile(at("huge"), generous).refusal, FileRefusal::TooLarge);
}

TEST_F(RegularFileTest, MissingFilesGiveTheSystemsReason)
{
    // CannotOpen is a failure of the system and not of the content, so refusedForItsContent is
    // false for it.
    const FileReadResult missing = readRegularFile(at("missing"), FileLimit::atMost(10));
    EXPECT_EQ(missing.refusal, FileRefusal::CannotOpen);
    EXPECT_FALSE(missing.refusedForItsContent());
    EXPECT_EQ(refusalReason(missing), "No such file or directory");
    // opensAsRegularFile is true only for the plain file that exists. A missing path and a named
    // pipe both give false.
    EXPECT_TRUE(opensAsRegularFile(write("there", "x")));
    EXPECT_FALSE(opensAsRegularFile(at("missing")));
    HostileFiles::make(HostileFiles::Kind::NamedPipe, at("pipe"));
    EXPECT_FALSE(opensAsRegularFile(at("pipe")));
}

TEST_F(RegularFileTest, TheRefusalNamesTheFileAndWhy)
{
    HostileFiles::make(HostileFiles::Kind::NamedPipe, at("Ann.QVM"));
    const FileReadResult pipe = readRegularFile(at("Ann.QVM"), FileLimit::atMost(10));
    // The full sentence quotes the path as given and ends with the same reason that refusalReason
    // gives.
    EXPECT_EQ(fileRefusalText(at("Ann.QVM"), pipe),
              "The file \"" + at("Ann.QVM").string() + "\" cannot be read: it is not an ordinary file.");
    // "0123456789!" is 11 bytes against a limit of 10, and the reason names the limit, not the
    // size.
    write("big", "0123456789!");
    const FileReadResult big = readRegularFile(at("big"), FileLimit::atMost(10));
    EXPECT_EQ(refusalReason(big), "it is larger than 10 bytes");
    // "x" is not a digit, so digitLimit's header function refuses it, and the reason is the text
    // for Impossible.
    write("odd", "x");
    EXPECT_EQ(refusalReason(readRegularFile(at("odd"), digitLimit(8))),
              "its header is damaged or describes something this program cannot use");
}
