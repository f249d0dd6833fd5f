/*
 * Decodes the bytes as a key-step file, splits the text into records, runs every record helper on
 * each record and encodes the joined records again, while the raw bytes are also split directly.
 */
#include "FuzzInput.h"
#include "course/KeyStepFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const KeyStepFile::Decoded decoded = KeyStepFile::decode(fuzzBytes(data, size));
    const std::vector<std::string> records = KeyStepFile::records(decoded.text);
    for (const std::string& record : records) {
        (void)KeyStepFile::recordNumber(record);
        (void)KeyStepFile::recordTitle(record);
        // Only records that usualRecord accepts reach recordText.
        if (const auto step = KeyStepFile::usualRecord(record))
            (void)KeyStepFile::recordText(*step);
    }
    (void)KeyStepFile::keySteps(records);
    (void)KeyStepFile::encode(KeyStepFile::joinRecords(records));
    // The text itself is also what the program hands to the record helpers after editing.
    const std::vector<std::string> raw = KeyStepFile::records(fuzzBytes(data, size));
    (void)KeyStepFile::keySteps(raw);
    return 0;
}
