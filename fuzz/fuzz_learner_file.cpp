#include "FuzzInput.h"
#include "core/SessionState.h"
#include "course/LearnerFile.h"
#include "course/LearnerRecord.h"

// Whatever the reader accepts must write back out and read again as a valid record.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    LearnerRecord record;
    SessionState state;
    if (readLearnerFile(fuzzBytes(data, size), record, state) != LearnerFileStatus::Loaded)
        return 0;
    const std::string written = writeLearnerFile(record, state);
    LearnerRecord again;
    SessionState againState;
    FUZZ_REQUIRE(readLearnerFile(written, again, againState) == LearnerFileStatus::Loaded);
    FUZZ_REQUIRE(writeLearnerFile(again, againState) == written);
    return 0;
}
