/*
 * Shared helpers that give dialogs a common font, a fixed frame and consistent caption handling.
 * Texts come from the program text table converted from CP1252. Pictures are placed as labels that
 * ignore the mouse. Accessible names are taken from captions with their access-key marks removed.
 */
#include "dialogs/DialogMakeup.h"
#include "core/ProgramText.h"
#include "platform/Cp1252.h"
#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QPixmap>

namespace DialogMakeup {

QString caption(int n) { return cp1252ToUnicode(getText(n)); }

void useDialogFont(QWidget& window)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(11);
    window.setFont(f);
}

void useBoldFont(QWidget& label, int pixelSize)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(true);
    label.setFont(f);
}

void fixDialogFrame(QDialog& dialog, QSize size, bool withClose)
{
    // With the customize hint set, only the title bar and, optionally, the close button appear;
    // there are no minimise or maximise buttons.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                            | Qt::MSWindowsFixedSizeDialogHint;
    if (withClose)
        flags |= Qt::WindowCloseButtonHint;
    dialog.setWindowFlags(flags);
    dialog.setFixedSize(size);
    dialog.setSizeGripEnabled(false);
}

QLabel* placePicture(QWidget* parent, const QPixmap& picture, QRect at, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setPixmap(picture);
    label->setGeometry(at);
    label->setAccessibleName(name);
    // Mouse events pass through to the widgets underneath. The label is a child of parent, which
    // deletes it with itself.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QString withoutAccessKeys(const QString& caption)
{
    QString plain;
    for (int i = 0; i < caption.size(); ++i) {
        // "&&" becomes "&", "&Save" becomes "Save", and a trailing "&" is kept.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    return plain;
}

void nameAfterCaption(QAbstractButton& button) { button.setAccessibleName(withoutAccessKeys(button.text())); }

} // namespace DialogMakeup
