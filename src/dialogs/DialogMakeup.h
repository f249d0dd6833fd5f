#pragma once
#include <QRect>
#include <QSize>
#include <QString>

class QAbstractButton;
class QDialog;
class QLabel;
class QPixmap;
class QWidget;

// What the session dialogs share in their make-up: program texts as captions, the design's font,
// the fixed dialog frame, and pictures placed at design pixels.
namespace DialogMakeup {

// Program text n, converted from its code-page-1252 bytes for display.
QString caption(int n);

// The dialog font of the design ("MS Sans Serif" 8 pt, an 11-pixel font), in its metric
// stand-in; bold Arial 12 pt labels use boldFont.
void useDialogFont(QWidget& window);
void useBoldFont(QWidget& label, int pixelSize);

// Fixed dialog border, client area of exactly `size` pixels, no minimise or maximise button;
// withClose = false also drops the close button (a window without a control box).
void fixDialogFrame(QDialog& dialog, QSize size, bool withClose = true);

// A picture of the design at a fixed place, named for screen readers.
QLabel* placePicture(QWidget* parent, const QPixmap& picture, QRect at, const QString& name);

// The accessible name of a captioned control: its caption without access-key marks.
void nameAfterCaption(QAbstractButton& button);
QString withoutAccessKeys(const QString& caption);

} // namespace DialogMakeup
