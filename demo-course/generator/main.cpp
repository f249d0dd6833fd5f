// qv-demo-pictures: draws the demo media volume's pictures and the program's own images.
//
//   qv-demo-pictures VOLUME PROGRAM_IMAGES [--sheet FILE.png [ZOOM [PATH_PREFIX]]]
//
// VOLUME receives brindlemath/..., PROGRAM_IMAGES the program's own pictures and, in icons/,
// the program's icon as PNG files for the desktop.

#include "pictures/AppIconArtist.h"
#include "pictures/PictureGenerator.h"

#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: qv-demo-pictures VOLUME PROGRAM_IMAGES [--sheet FILE.png [ZOOM [PREFIX]]]\n");
        return 2;
    }
    try {
        demo_media::PictureGenerator generator;
        auto written = generator.generate(args[1].toStdString(), args[2].toStdString());
        const auto icons = demo_media::writeAppIcons(std::filesystem::path(args[2].toStdString()) / "icons");
        written.insert(written.end(), icons.begin(), icons.end());
        if (args.size() >= 5 && args[3] == "--sheet") {
            const int zoom = args.size() >= 6 ? args[5].toInt() : 2;
            const std::string prefix = args.size() >= 7 ? args[6].toStdString() : std::string();
            if (!generator.contactSheet(zoom > 0 ? zoom : 2, prefix).save(args[4])) {
                std::fprintf(stderr, "qv-demo-pictures: cannot write %s\n", qPrintable(args[4]));
                return 1;
            }
        }
        std::printf("qv-demo-pictures: %zu files\n", written.size());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qv-demo-pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
