#pragma once
#include <QProxyStyle>

// The desktop's widget style, with the menu bar's "more menus" arrow drawn by the program. The
// style would read that arrow from a picture file, which makes Qt load its picture-format plugins
// while the main window is built, before anything is on screen; the arrow shows only when the
// menus do not fit, which they always do in the program's window.
class ProgramStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
