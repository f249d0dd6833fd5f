#pragma once
#include "platform/HelpFile.h"
#include "platform/HelpViewer.h"
#include "platform/widgets/HelpViewerPopup.h"
#include "platform/widgets/HelpViewerWindow.h"
#include <QPoint>
#include <QPointer>
#include <filesystem>
#include <map>
#include <string>

class QWidget;

// The help viewer on screen: help files are read from the program folder on first use and kept;
// a pop-up appears beside the pointer, a page in the one help window (made on first use, owned
// by the parent window). A cross-reference clicked in a pop-up opens its topic as a page.
class HelpViewerQt : public HelpViewer {
public:
    explicit HelpViewerQt(std::filesystem::path programFolder);
    ~HelpViewerQt() override;
    HelpViewerQt(const HelpViewerQt&) = delete;
    HelpViewerQt& operator=(const HelpViewerQt&) = delete;

    void setParentWindow(QWidget* parent) { parent_ = parent; }

    void showPopup(const std::string& fileName, int topic) override;
    void showPage(const std::string& fileName, int topic) override;
    // The pop-up at a given global position instead of the pointer's.
    void showPopupAt(const std::string& fileName, int topic, const QPoint& globalPosition);

    // The parsed file (empty when it cannot be read).
    const HelpFile& file(const std::string& fileName);
    HelpViewerPopup* popup() const { return popup_; }
    HelpViewerWindow* window() const { return window_; }

private:
    std::filesystem::path programFolder_;
    QWidget* parent_ = nullptr;
    std::map<std::string, HelpFile> files_;
    QPointer<HelpViewerPopup> popup_;
    QPointer<HelpViewerWindow> window_;
};
