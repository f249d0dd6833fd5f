/*
 * Derives names from an entry's backslash path: fileName keeps what follows the last backslash,
 * stem drops the last extension from that, and isIcon tests the extension without regard to case.
 */
#include "pictures/PictureEntry.h"

#include <algorithm>
#include <cctype>

namespace demo_media {

std::string PictureEntry::fileName() const {
    const auto slash = path.find_last_of('\\');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string PictureEntry::stem() const {
    const std::string name = fileName();
    const auto dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

bool PictureEntry::isIcon() const {
    std::string name = fileName();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // A name of just ".ico" is not counted as an icon.
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".ico") == 0;
}

}  // namespace demo_media
