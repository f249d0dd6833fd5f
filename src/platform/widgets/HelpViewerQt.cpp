/*
 * Loads help files by name from the program folder on first use and keeps them. Topics are shown
 * either in a pop-up or in the single help window. A new pop-up always closes the previous one,
 * and a link clicked in a pop-up opens its topic in the window. Both widgets are held through
 * QPointer, so they read as null once Qt has deleted them.
 */
#include "platform/widgets/HelpViewerQt.h"
#include "platform/widgets/HelpViewerHtml.h"
#include "platform/widgets/HelpViewerPopup.h"
#include "platform/widgets/HelpViewerWindow.h"
#include <QCursor>
#include <QObject>

HelpViewerQt::HelpViewerQt(std::filesystem::path programFolder) : programFolder_(std::move(programFolder)) {}

HelpViewerQt::~HelpViewerQt()
{
    // The pop-up may already have deleted itself on closing; its QPointer is then null and the
    // delete does nothing.
    delete popup_.data();
    // A window without a parent is ours; with one, the parent deletes it.
    if (window_ && !window_->parentWidget())
        delete window_.data();
}

const HelpFile& HelpViewerQt::file(const std::string& fileName)
{
    auto it = files_.find(fileName);
    // Each name is loaded once. References into the map stay valid as more files are added, which
    // matters because the window keeps a pointer to its HelpFile.
    if (it == files_.end())
        it = files_.emplace(fileName, HelpFile::load(programFolder_ / fileName)).first;
    return it->second;
}

void HelpViewerQt::showPopup(const std::string& fileName, int topic)
{
    showPopupAt(fileName, topic, QCursor::pos());
}

void HelpViewerQt::showPopupAt(const std::string& fileName, int topic, const QPoint& globalPosition)
{
    // Closing the old pop-up deletes it before the new one takes its place.
    if (popup_)
        popup_->close();
    const HelpFile& help = file(fileName);
    popup_ = new HelpViewerPopup(HelpViewerHtml::popup(help, help.topicOrFallback(topic)), parent_);
    // The pop-up is the connection's context, so the connection ends with the pop-up; fileName is
    // captured by value for the later page.
    QObject::connect(popup_.data(), &HelpViewerPopup::linkActivated, popup_.data(),
                     [this, fileName](int target) { showPage(fileName, target); });
    popup_->popUpAt(globalPosition);
}

void HelpViewerQt::showPage(const std::string& fileName, int topic)
{
    if (!window_)
        window_ = new HelpViewerWindow(parent_);
    window_->showTopic(file(fileName), fileName, topic);
    window_->show();
    window_->raise();
    window_->activateWindow();
}
