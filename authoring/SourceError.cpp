/*
 * Formats a fault as "file:line:column: error: message", naming "course" when no file is given and
 * leaving out unknown places.
 */
#include "authoring/SourceError.h"

std::string SourceError::text() const
{
    std::string out = file.empty() ? std::string("course") : file;
    if (line > 0) {
        out += ":" + std::to_string(line);
        if (column > 0)
            out += ":" + std::to_string(column);
    }
    return out + (warning ? ": warning: " : ": error: ") + message;
}
