/*
 * Reads the program's pictures by name from one folder that setFolder records, refusing files
 * beyond BmpReader's file limit. It decodes them either as stored or straight into colour ready to
 * paint. Any failure gives a null image.
 */
#include "platform/graphics/ProgramImages.h"
#include "platform/graphics/BmpReader.h"
#include "platform/graphics/SpriteMask.h"

namespace {
std::filesystem::path& storedFolder()
{
    // A function-local static, so the path exists on first use whatever order static objects are
    // built in.
    static std::filesystem::path folder;
    return folder;
}
} // namespace

void ProgramImages::setFolder(const std::filesystem::path& folder) { storedFolder() = folder; }

const std::filesystem::path& ProgramImages::folder() { return storedFolder(); }

namespace {
std::optional<std::string> readPicture(const std::string& name)
{
    // With no folder set, the path would be the bare name, relative to the working directory, so
    // nothing is read.
    if (storedFolder().empty())
        return std::nullopt;
    FileReadResult read = readRegularFile(storedFolder() / name, BmpReader::fileLimit());
    if (!read.ok())
        return std::nullopt;
    return std::move(read.bytes);
}

QImage readForScreen(const std::string& name, int seeThroughIndex)
{
    const auto bytes = readPicture(name);
    return bytes ? BmpReader::readForScreen(*bytes, seeThroughIndex).value_or(QImage()) : QImage();
}
} // namespace

QImage ProgramImages::load(const std::string& name)
{
    const auto bytes = readPicture(name);
    return bytes ? BmpReader::read(*bytes).value_or(QImage()) : QImage();
}

QImage ProgramImages::loadOpaque(const std::string& name) { return readForScreen(name, -1); }

QImage ProgramImages::loadTransparent(const std::string& name) { return readForScreen(name, SpriteMask::kDefaultFirst); }
