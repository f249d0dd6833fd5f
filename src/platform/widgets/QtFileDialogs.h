#pragma once
#include "platform/FileDialogs.h"

class QWidget;

// Open and Save As through QFileDialog, parented to the main window once it exists.
class QtFileDialogs : public FileDialogs {
public:
    void setParentWindow(QWidget* parent) { parent_ = parent; }
    std::optional<std::filesystem::path> chooseFileToOpen(const FileDialogRequest& request) override;
    std::optional<std::filesystem::path> chooseFileToSave(const FileDialogRequest& request) override;

private:
    QWidget* parent_ = nullptr;
    std::optional<std::filesystem::path> run(const FileDialogRequest& request, bool saving);
};
