#pragma once
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What an Open or Save As dialog is asked to show. Texts are code-page-1252 bytes like every
// other text of the program.
struct FileDialogRequest {
    std::string title;                  // "Open ...", "Save as ..."
    std::string defaultExtension;       // added when the learner types a name without one
    std::filesystem::path initialPath;  // a file to preselect, or a folder followed by "*.EXT"
    std::string filterName;             // "Quorvanta data files"
    std::string filterPattern;          // "*.QVM"
    bool mustExist = false;             // Open: the chosen file and its folder must exist
    bool overwritePrompt = false;       // Save As: ask before replacing a file
};

// The system's file choice dialogs; nothing when the learner cancels.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual std::optional<std::filesystem::path> chooseFileToOpen(const FileDialogRequest& request) = 0;
    virtual std::optional<std::filesystem::path> chooseFileToSave(const FileDialogRequest& request) = 0;
};

// Answers from a queue (an empty queue cancels) and remembers every request.
class ScriptedFileDialogs : public FileDialogs {
public:
    void queue(std::optional<std::filesystem::path> answer) { answers_.push_back(std::move(answer)); }

    std::optional<std::filesystem::path> chooseFileToOpen(const FileDialogRequest& request) override
    {
        openRequests.push_back(request);
        return next();
    }
    std::optional<std::filesystem::path> chooseFileToSave(const FileDialogRequest& request) override
    {
        saveRequests.push_back(request);
        return next();
    }

    std::vector<FileDialogRequest> openRequests;
    std::vector<FileDialogRequest> saveRequests;

private:
    std::deque<std::optional<std::filesystem::path>> answers_;
    std::optional<std::filesystem::path> next()
    {
        if (answers_.empty())
            return std::nullopt;
        auto answer = std::move(answers_.front());
        answers_.pop_front();
        return answer;
    }
};
