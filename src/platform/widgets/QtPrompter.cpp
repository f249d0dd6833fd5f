#include "platform/widgets/QtPrompter.h"
#include "platform/Cp1252.h"
#include <QMessageBox>

PromptAnswer QtPrompter::ask(const std::string& text, PromptButtons buttons, PromptIcon icon, const std::string& title)
{
    // A parent that is not on screen yet (the messages of the program's start, before its window
    // shows) gives no place to stand over: the message then stands in the middle of the screen.
    QMessageBox box(parent_ && parent_->isVisible() ? parent_ : nullptr);
    box.setWindowTitle(cp1252ToUnicode(title.empty() ? defaultTitle_ : title));
    box.setText(cp1252ToUnicode(text));
    switch (icon) {
    case PromptIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case PromptIcon::Information: box.setIcon(QMessageBox::Information); break;
    case PromptIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case PromptIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case PromptIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    switch (buttons) {
    case PromptButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case PromptButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case PromptButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case PromptButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case PromptButtons::RetryCancel: box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return PromptAnswer::Yes;
    case QMessageBox::No: return PromptAnswer::No;
    case QMessageBox::Retry: return PromptAnswer::Retry;
    case QMessageBox::Cancel: return PromptAnswer::Cancel;
    case QMessageBox::Ok: return PromptAnswer::Ok;
    default: // closed with Escape or the title bar
        return buttons == PromptButtons::Ok ? PromptAnswer::Ok : (buttons == PromptButtons::YesNo ? PromptAnswer::No : PromptAnswer::Cancel);
    }
}
