#pragma once
// Draws every row of the picture list and writes it as an 8-bit BMP (or icon) file: media
// pictures below <volume>/brindlemath/, the program's own pictures below a separate folder.

#include "pictures/IndexedImage.h"
#include "pictures/PictureEntry.h"
#include "pictures/Quantiser.h"

#include <QImage>
#include <QString>

#include <filesystem>
#include <string>
#include <vector>

namespace demo_media {

class PictureGenerator {
public:
    // The drawing in full colour, transparent where a sprite shows nothing.
    QImage render(const PictureEntry& entry) const;
    IndexedImage renderIndexed(const PictureEntry& entry);
    // Writes the marker file and every picture; returns the files written. Throws
    // std::runtime_error naming the file when one cannot be written.
    std::vector<std::filesystem::path> generate(const std::filesystem::path& volume,
                                                const std::filesystem::path& programImages);
    // Where an entry's file goes.
    static std::filesystem::path outputPath(const PictureEntry& entry, const std::filesystem::path& volume,
                                            const std::filesystem::path& programImages);
    // A labelled sheet of the pictures whose paths start with one of the comma-separated
    // prefixes, at the given zoom, for looking the set over.
    QImage contactSheet(int zoom, const std::string& pathPrefix = {});

private:
    Quantiser quantiser_;
};

}  // namespace demo_media
