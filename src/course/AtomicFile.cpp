#include "course/AtomicFile.h"
#include "platform/Cp1252.h"
#include <QFile>
#include <QSaveFile>

bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error)
{
    QSaveFile file(QFile::decodeName(path.c_str()));
    const auto fail = [&] {
        if (error)
            *error = unicodeToCp1252(file.errorString());
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail();
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
        return fail();
    if (!file.commit()) {
        if (error)
            *error = unicodeToCp1252(file.errorString());
        return false;
    }
    return true;
}
