/*
 * Builds the help window's buttons, text browser and shortcuts, and keeps a history of topic
 * numbers for one help file. showTopic, followLink, goBack and showContents only change that
 * history; display then renders the topic on top of it and updates the title and the buttons. The
 * window keeps a pointer to the HelpFile, so that file must outlive the window or be replaced
 * through another showTopic.
 */
#include "platform/widgets/HelpViewerWindow.h"
#include "platform/Cp1252.h"
#include "platform/widgets/HelpViewerHtml.h"
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

HelpViewerWindow::HelpViewerWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("helpWindow"));
    resize(480, 520);

    contentsButton_ = new QPushButton(tr("&Contents"), this);
    contentsButton_->setObjectName(QStringLiteral("helpContents"));
    contentsButton_->setAccessibleName(tr("Contents"));
    backButton_ = new QPushButton(tr("&Back"), this);
    backButton_->setObjectName(QStringLiteral("helpBack"));
    backButton_->setAccessibleName(tr("Back"));
    auto* closeButton = new QPushButton(tr("Close"), this);
    closeButton->setAccessibleName(tr("Close help"));

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("helpText"));
    // The browser does not open links itself: anchorClicked hands them to followLink. A link that
    // is not a "topic:" one gives 0 from topicFromLink, and followLink ignores it.
    browser_->setOpenLinks(false);
    browser_->setAccessibleName(tr("Help topic"));
    browser_->document()->setDocumentMargin(10);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contentsButton_);
    buttons->addWidget(backButton_);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_, 1);

    connect(contentsButton_, &QPushButton::clicked, this, &HelpViewerWindow::showContents);
    connect(backButton_, &QPushButton::clicked, this, &HelpViewerWindow::goBack);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(browser_, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& url) { followLink(HelpViewerHtml::topicFromLink(url.toString())); });

    // Window shortcuts, so that they work wherever the focus is inside the window.
    const auto addShortcut = [this](const QKeySequence& keys, void (HelpViewerWindow::*action)()) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, action);
    };
    addShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), &HelpViewerWindow::goBack);
    addShortcut(QKeySequence(Qt::Key_Backspace), &HelpViewerWindow::goBack);
    addShortcut(QKeySequence(Qt::ALT | Qt::Key_Home), &HelpViewerWindow::showContents);
    // Escape only closes the window; the history is kept for the next showTopic.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}

void HelpViewerWindow::showTopic(const HelpFile& file, const std::string& fileName, int topic)
{
    // A different file, by address or by name, starts a fresh history. The same file keeps its
    // history, so Back still works across showTopic calls.
    if (file_ != &file || fileName_ != fileName)
        history_.clear();
    file_ = &file;
    fileName_ = fileName;
    // Repeating the current topic adds no entry, so Back never returns to the same topic. For
    // example, showing 5, 5, 7 leaves the history [5, 7].
    if (history_.empty() || history_.back() != topic)
        history_.push_back(topic);
    display();
}

void HelpViewerWindow::followLink(int topic)
{
    // Ignores links that come before any file is shown, and the 0 that a non-topic link gives.
    if (!file_ || topic <= 0)
        return;
    if (history_.empty() || history_.back() != topic)
        history_.push_back(topic);
    display();
}

void HelpViewerWindow::goBack()
{
    // The first entry is never popped, so there is always a topic to show.
    if (!canGoBack())
        return;
    history_.pop_back();
    display();
}

void HelpViewerWindow::showContents()
{
    // A contents topic of 0 means the file has none; display disables the button in that case too.
    if (file_ && file_->contentsTopic() != 0)
        followLink(file_->contentsTopic());
}

void HelpViewerWindow::display()
{
    if (!file_)
        return;
    // A number the file lacks shows the file's fallback topic, while the history keeps the number
    // that was asked for.
    const HelpTopic topic = file_->topicOrFallback(currentTopic());
    // A file without a title is called "Help" in the window title, as in "Help - <topic title>".
    const QString title = file_->title().empty() ? tr("Help") : cp1252ToUnicode(file_->title());
    setWindowTitle(title + " - " + cp1252ToUnicode(topic.title));
    browser_->setHtml(HelpViewerHtml::page(*file_, topic));
    backButton_->setEnabled(canGoBack());
    contentsButton_->setEnabled(file_->contentsTopic() != 0);
}
