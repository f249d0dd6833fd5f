#pragma once
#include <string>
#include <string_view>
#include <vector>

// What the tool knows of a script language: its command words with the argument counts they
// take, the code letters of its marked-up text, and the tutor animation names of each subject
// area. The engines dispatch on the same words; these tables only check scripts.
struct CommandSpec {
    const char* word;        // lower case, as the engines compare it
    int minArguments;
    int maxArguments;
};

class ScriptLanguage {
public:
    enum class Kind { LearningPoint, Question };

    static const ScriptLanguage& learningPoint();
    static const ScriptLanguage& question();

    Kind kind() const { return kind_; }
    const char* name() const { return kind_ == Kind::LearningPoint ? "learning-point" : "question"; }
    // The command of a lower-case word, or nullptr when the language has none.
    const CommandSpec* command(std::string_view lowerWord) const;
    // Run codes that need no closing "#".
    bool isMarker(char code) const;
    // Run codes the renderer knows (any other is printed plainly).
    bool knowsCode(char code) const;

private:
    ScriptLanguage(Kind kind, std::vector<CommandSpec> commands, std::string codes, std::string markers)
        : kind_(kind), commands_(std::move(commands)), codes_(std::move(codes)), markers_(std::move(markers)) {}
    Kind kind_;
    std::vector<CommandSpec> commands_;
    std::string codes_;
    std::string markers_;
};
