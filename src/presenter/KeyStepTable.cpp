/*
 * Keeps the key-step file's records in one process-wide table reached through keyStepTable(). load
 * reads the file from the media store and loadBytes splits it into records. title looks a number
 * up through keyStepTitle.
 */
#include "presenter/KeyStepTable.h"
#include "course/KeyStepFile.h"
#include "platform/MediaStore.h"
#include "presenter/KeyStepTitle.h"

bool KeyStepTable::load(const MediaStore& media)
{
    const auto bytes = media.located() ? media.readAll(KeyStepFile::kPath, FileLimit::atMost(KeyStepFile::kLargestFile)) : std::nullopt;
    // A media store that is not located, or a file that cannot be read, clears the table so no
    // records from an earlier load remain.
    if (!bytes) {
        records_.clear();
        return false;
    }
    loadBytes(*bytes);
    return true;
}

void KeyStepTable::loadBytes(std::string_view bytes)
{
    records_ = KeyStepFile::records(KeyStepFile::decode(bytes).text);
    for (std::string& r : records_)
        if (r.size() > kLongestRecord)
            r.resize(kLongestRecord);
}

const std::string& KeyStepTable::record(int n) const
{
    // Numbers out of range get a reference to this shared empty string, which outlives the call.
    static const std::string none;
    return n >= 1 && n <= keyStepCount() ? records_[static_cast<size_t>(n - 1)] : none;
}

std::string KeyStepTable::title(int n) const { return keyStepTitle(n, records_, {}); }

KeyStepTable& keyStepTable()
{
    static KeyStepTable table;
    return table;
}

bool loadKeyStepTable(const MediaStore& media) { return keyStepTable().load(media); }
