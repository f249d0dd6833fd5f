/*
 * Converts topic-menu texts to Unicode; captions pass through the catalogue's strip, and labels
 * lose their trailing blanks first.
 */
#include "menu/MenuDisplayText.h"
#include "course/CourseCatalogue.h"
#include "platform/graphics/DisplayText.h"

QString menuCaption(const std::string& caption) { return DisplayText::toUnicode(CourseCatalogue::strip(caption)); }

QString menuLabel(const std::string& text)
{
    std::string t = text;
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    return DisplayText::toUnicode(t);
}
