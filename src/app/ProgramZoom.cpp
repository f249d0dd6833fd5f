#include "app/ProgramZoom.h"
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <algorithm>

namespace {
// The main window at its design size, with room for the system's frame and panels.
constexpr int kDesignWidth = 640;
constexpr int kDesignHeight = 480;
} // namespace

int zoomForScreen(int screenWidth, int screenHeight)
{
    const int byWidth = screenWidth / kDesignWidth;
    const int byHeight = (screenHeight * 9 / 10) / kDesignHeight;
    return std::clamp(std::min(byWidth, byHeight), 1, 4);
}

int chooseProgramZoom(int requested, int argc, char* argv[])
{
    QSettings settings(QStringLiteral("Quorvanta"), QStringLiteral("quorvanta"));
    if (requested >= 1 && requested <= 4) {
        settings.setValue(QStringLiteral("zoom"), requested);
        return requested;
    }
    const int remembered = settings.value(QStringLiteral("zoom"), 0).toInt();
    if (remembered >= 1 && remembered <= 4)
        return remembered;
    // Ask the screen once, with a short-lived application object, before the real one exists.
    int zoom = 1;
    {
        QGuiApplication probe(argc, argv);
        if (QScreen* screen = QGuiApplication::primaryScreen())
            zoom = zoomForScreen(screen->size().width(), screen->size().height());
    }
    return zoom;
}
