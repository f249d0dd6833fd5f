#pragma once
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

// Shows topics of the program's help files (HelpFile) by number: as a small pop-up beside the
// pointer ("What's this?") or as a page in the help window (Help > Tutorial). The files are
// named as they lie in the program folder.
class HelpViewer {
public:
    static constexpr const char* kTutorialFile = "tutorial.hlp";
    static constexpr const char* kScreenHelpFile = "quorvanta.hlp";
    static constexpr int kTutorialContents = 1;
    static constexpr int kEquationEditorHelp = 2;
    static constexpr int kNoHelpTopic = 9999;

    virtual ~HelpViewer() = default;
    virtual void showPopup(const std::string& fileName, int topic) = 0;
    virtual void showPage(const std::string& fileName, int topic) = 0;

    // A help topic given as text (the "What's this?" number of a control, or what a course help
    // item holds): its number, or 9999 when the text starts with "Help" or is not a number.
    static int topicFromText(std::string_view text)
    {
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
            text.remove_prefix(1);
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
            text.remove_suffix(1);
        if (text.empty() || text.substr(0, 4) == "Help")
            return kNoHelpTopic;
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc{} || end != text.data() + text.size() || value < 1)
            return kNoHelpTopic;
        return value;
    }
};

// Remembers every topic asked for, for tests and headless runs.
class RecordingHelpViewer : public HelpViewer {
public:
    enum class Style { Popup, Page };
    struct Request {
        std::string fileName;
        int topic = 0;
        Style style = Style::Popup;
        bool operator==(const Request&) const = default;
    };

    void showPopup(const std::string& fileName, int topic) override { requests.push_back({fileName, topic, Style::Popup}); }
    void showPage(const std::string& fileName, int topic) override { requests.push_back({fileName, topic, Style::Page}); }

    std::vector<Request> requests;
};
