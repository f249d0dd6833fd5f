/*
 * Draws each presenter and the topic menu as a fixed-size panel with a bold caption and wrapped
 * detail text. Builds dialogs holding only OK and Cancel, wired to accept and reject. The factory
 * creates each one on the parent it is given.
 */
#include "app/PlaceholderWindows.h"
#include "platform/Cp1252.h"
#include <QDialogButtonBox>
#include <QPainter>
#include <QVBoxLayout>

namespace {
// Presenter windows are 261 x 321 pixels, as their drawing surfaces.
constexpr QSize kPresenterSize(261, 321);

// Fills a cream background and draws a one-pixel grey border inside the rect, hence the -1
// adjustment. The caption goes in a 20-pixel band 8 pixels in, and the detail below it from y 32;
// at 261 x 321 the detail box is 245 x 281.
void paintPanel(QWidget& w, const QString& caption, const QString& detail)
{
    QPainter p(&w);
    p.fillRect(w.rect(), QColor(255, 255, 240));
    p.setPen(QColor(90, 90, 90));
    p.drawRect(w.rect().adjusted(0, 0, -1, -1));
    QFont f = p.font();
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(8, 8, w.width() - 16, 20), Qt::AlignLeft | Qt::AlignVCenter, caption);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(8, 32, w.width() - 16, w.height() - 40), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, detail);
}
} // namespace

PlaceholderPresenter::PlaceholderPresenter(QWidget* parent, const char* caption, QSize size)
    : QWidget(parent), caption_(caption)
{
    setFixedSize(size);
    setAccessibleName(QString::fromLatin1(caption));
}

void PlaceholderPresenter::paintEvent(QPaintEvent*)
{
    // Shows only the script's first line, up to the first carriage return. With no carriage
    // return, find gives npos and substr takes the whole script; the bytes then go through
    // cp1252ToUnicode.
    const std::string head = script_.substr(0, script_.find('\r'));
    paintPanel(*this, QString::fromLatin1(caption_), cp1252ToUnicode(head));
}

PlaceholderTopicMenu::PlaceholderTopicMenu(QWidget* parent) : QWidget(parent)
{
    setFixedSize(kPresenterSize);
    setAccessibleName(QStringLiteral("Topic menu"));
}

void PlaceholderTopicMenu::paintEvent(QPaintEvent*) { paintPanel(*this, QStringLiteral("Topic menu"), QString()); }

PlaceholderDialog::PlaceholderDialog(QWidget* parent, const QString& caption) : QDialog(parent)
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    // No content widget is added, so the dialog holds only these two buttons.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

PresenterPort* PlaceholderWindowFactory::createLearningPoint(QWidget* parent, bool)
{
    return new PlaceholderPresenter(parent, "Learning point", kPresenterSize);
}

PresenterPort* PlaceholderWindowFactory::createQuestion(QWidget* parent)
{
    return new PlaceholderPresenter(parent, "Question", kPresenterSize);
}

TopicMenuPort* PlaceholderWindowFactory::createTopicMenu(QWidget* parent) { return new PlaceholderTopicMenu(parent); }

DialogPort* PlaceholderWindowFactory::createRunModeDialog(QWidget* parent)
{
    return new PlaceholderDialog(parent, QStringLiteral("Run mode"));
}

DialogPort* PlaceholderWindowFactory::createNewLearnerDialog(QWidget* parent)
{
    return new PlaceholderDialog(parent, QStringLiteral("New learner"));
}
