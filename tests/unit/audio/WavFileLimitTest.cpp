#include "WavBytes.h"
#include "platform/audio/WavSound.h"
#include "support/HostileFiles.h"
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

using namespace wavbytes;

// A speech file is judged by its header before its samples are read: a playable format, and no
// more samples than ten minutes of sound in that format. A header claiming gigabytes (streamed or
// damaged) is not believed.
TEST(WavFileLimit, SpeechFilesAreJudgedByTheirHeader)
{
    QTemporaryDir dir;
    const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "speech.wav";
    const std::string tenthOfASecond = simpleWav(1, 8000, 16, 800);
    const std::string claimsFourGiB = riff(chunk("fmt ", pcmFormat(1, 8000, 16)) + chunk("data", "", 0xFFFFFFF0u));
    const std::uint64_t tenMinutesAt8000 = 8000ull * 2 * 600;
    const HostileFiles::HeadedCase cases[] = {
        {"a short speech file", tenthOfASecond.size(), tenthOfASecond, FileRefusal::None},
        {"ten minutes of 8 kHz mono", 44 + tenMinutesAt8000, claimsFourGiB, FileRefusal::None},
        {"well past ten minutes of 8 kHz mono", 44 + tenMinutesAt8000 + 65 * 1024 + 1, claimsFourGiB,
         FileRefusal::TooLarge},
        {"a data chunk claiming 4 GiB, on 4 GiB", HostileFiles::kFourGiB, claimsFourGiB, FileRefusal::TooLarge},
        {"no speech at all", 1 << 20, "Dear Sir", FileRefusal::Impossible},
        {"a format nobody plays", 1 << 20, riff(chunk("fmt ", pcmFormat(1, 8000, 16, 3)) + chunk("data", "")),
         FileRefusal::Impossible},
    };
    for (const auto& c : cases) {
        HostileFiles::makeSparse(file, c.size, c.head);
        const FileReadResult read = readRegularFile(file, wavFileLimit());
        EXPECT_EQ(read.refusal, c.refusal) << c.what;
        if (read.ok())
            EXPECT_EQ(read.bytes.size(), c.size) << c.what;
    }
    for (const auto& c : HostileFiles::everyKind()) {
        HostileFiles::make(c.kind, file);
        EXPECT_TRUE(readRegularFile(file, wavFileLimit()).refusedForItsContent()) << c.what;
    }
}
