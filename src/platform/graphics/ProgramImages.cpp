#include "platform/graphics/ProgramImages.h"
#include "platform/MediaStore.h"
#include "platform/graphics/BmpReader.h"
#include "platform/graphics/ScreenPicture.h"
#include "platform/graphics/SpriteMask.h"

namespace {
std::filesystem::path& storedFolder()
{
    static std::filesystem::path folder;
    return folder;
}
} // namespace

void ProgramImages::setFolder(const std::filesystem::path& folder) { storedFolder() = folder; }

const std::filesystem::path& ProgramImages::folder() { return storedFolder(); }

QImage ProgramImages::load(const std::string& name)
{
    if (storedFolder().empty())
        return {};
    auto bytes = readWholeFile(storedFolder() / name);
    if (!bytes)
        return {};
    return BmpReader::read(*bytes).value_or(QImage());
}

QImage ProgramImages::loadOpaque(const std::string& name) { return screenPicture(load(name)); }

QImage ProgramImages::loadTransparent(const std::string& name)
{
    return screenPicture(load(name), SpriteMask::kDefaultFirst);
}
