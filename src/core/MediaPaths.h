#pragma once
#include <string>

// Picture paths below MediaRoot, in the course's own spelling.
// Pictures inside questions and feedback windows:
inline std::string contentPicturePath(const std::string& name) { return "mathDemo\\pictures\\" + name; }
// Backgrounds, staff-room pictures and tool button pictures:
inline std::string interfacePicturePath(const std::string& name) { return "mathint\\" + name; }

// Position (counting from 1) of the last occurrence of c, searching backwards from the end;
// 1 when it does not occur after the first position.
inline int lastIndexOf(const std::string& text, char c)
{
    for (size_t i = text.size(); i > 1; --i)
        if (text[i - 1] == c)
            return static_cast<int>(i);
    return 1;
}
