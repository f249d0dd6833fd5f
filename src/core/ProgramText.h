#pragma once
#include <array>
#include <cstddef>
#include <filesystem>
#include <string>

class Prompter;

// The numbered interface texts 1-300 of program.txt (code page 1252, CR LF line ends), loaded on
// the first request. A file that cannot be read is reported once; every text is then empty.
class ProgramText {
public:
    static constexpr int kCount = 300;
    // The largest text file read: 500 lines of the longest texts fit many times over.
    static constexpr std::size_t kLargestFile = 1024 * 1024;

    void configure(std::filesystem::path file, Prompter* prompter);
    // Program text n, 0 <= n <= 300; text 0 is always empty. Throws std::out_of_range above 300.
    const std::string& getText(int n);
    // Program text 61.
    const std::string& productName() { return getText(61); }
    // Text n followed by a blank and text m: the two-part prompts of the program.
    std::string join(int n, int m) { return getText(n) + " " + getText(m); }
    // Text n with "&" in front: the captions that carry an access key.
    std::string withAccessKey(int n) { return "&" + getText(n); }

    bool loaded() const { return loaded_; }
    // Forget everything so that the next request loads again (tests, another language file).
    void reset();
    // Splits a whole file into its slots the way the loader does; exposed for the tests.
    void loadFrom(const std::string& bytes);

private:
    std::filesystem::path file_;
    Prompter* prompter_ = nullptr;
    bool attempted_ = false;
    bool loaded_ = false;
    std::array<std::string, kCount + 1> texts_{};
    void load();
};

// The program's table.
ProgramText& programText();
// Shorthand used all over the windows.
inline const std::string& getText(int n) { return programText().getText(n); }
