/*
 * Turns script text into its file form and back, and builds a script's relative path from its node
 * type and id. Decoding is lenient: a short or damaged file gives the bytes it holds and is marked
 * incomplete instead of failing.
 */
#include "course/ScriptFile.h"
#include "course/ByteWriter.h"
#include "course/CourseTree.h"
#include <algorithm>

namespace ScriptFile {

std::string encode(std::string_view script)
{
    ByteWriter out;
    out.string(script);
    return out.take();
}

Decoded decode(std::string_view bytes)
{
    Decoded d;
    if (bytes.size() < 2) {
        d.complete = false;
        return d;
    }
    const auto lo = static_cast<unsigned char>(bytes[0]);
    const auto hi = static_cast<unsigned char>(bytes[1]);
    // The count is little-endian and signed. A count of 5 followed by 3 bytes gives those 3 bytes
    // with complete false, and a negative count gives empty text, also incomplete.
    const auto count = static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
    const std::size_t wanted = count < 0 ? 0 : static_cast<std::size_t>(count);
    const std::size_t present = std::min(wanted, bytes.size() - 2);
    d.text.assign(bytes.substr(2, present));
    d.complete = count >= 0 && present == wanted;
    return d;
}

std::string path(int nodeType, int scriptId, bool lookedUpAsHelp)
{
    std::string folder;
    switch (nodeType) {
    case kQuestion: folder = "question\\"; break;
    case kLearningPoint: folder = "learning\\"; break;
    case kHelpItem: folder = lookedUpAsHelp ? "help\\" : "helps\\"; break;
    default: break;
    }
    return "mathdemo\\database\\" + folder + "ID" + std::to_string(scriptId) + ".txt";
}

} // namespace ScriptFile
