/*
 * Prints the formula as plain text; its width is how far the pen moved.
 */
#include "questions/QuestionTools.h"
#include "platform/graphics/Surface.h"

int QuestionTools::drawFormula(Surface& surface, int x, int y, const std::string& formula)
{
    surface.moveTo(x, y);
    surface.print(formula);
    return surface.currentX() - x;
}
