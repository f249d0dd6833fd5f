#pragma once
#include <string>
#include <string_view>
#include <vector>

class MediaStore;

// The key steps of the course, read from the key-step file: one table for the whole run of the
// program, as the learning points, the questions and the key-steps viewer look titles up in it.
class KeyStepTable {
public:
    // The longest record kept; a longer one is cut there.
    static constexpr std::size_t kLongestRecord = 32000;

    // Reads the key-step file below MediaRoot. A course without one (or one that cannot be read)
    // leaves the table empty: the key steps are then simply missing, the learning points still run.
    bool load(const MediaStore& media);
    // The records of a file's bytes.
    void loadBytes(std::string_view bytes);
    void clear() { records_.clear(); }

    int keyStepCount() const { return static_cast<int>(records_.size()); }
    // Record n (1-based) as read; empty beyond the table.
    const std::string& record(int n) const;
    const std::vector<std::string>& records() const { return records_; }
    // The title of key step n as the learning points show it (empty when no record has that number).
    std::string title(int n) const;

private:
    std::vector<std::string> records_;
};

// The program's table.
KeyStepTable& keyStepTable();
// Reloads the program's table from the media volume.
bool loadKeyStepTable(const MediaStore& media);
