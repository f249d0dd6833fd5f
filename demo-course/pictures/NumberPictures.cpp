#include "pictures/NumberPictures.h"

#include "pictures/Cartoon.h"

#include <QRectF>
#include <QString>

#include <iterator>

namespace demo_media {

namespace {

using namespace cartoon;

const ContentPicture kPictures[] = {
    {"nufrac.bmp", 180, 72, "area model: 4/5 of the width by 2/3 of the height, 8 of 15 squares"},
    {"nubound.bmp", 220, 44, "number line 7 to 9: 8 cm with its bounds 7.5 and 8.5 marked"},
};

// 2/3 x 4/5: a rectangle of 5 columns by 3 rows. The chosen columns are tinted, the chosen rows
// too, and where both meet the squares are filled: the 8 squares of the product.
void fractionArea(QPainter& p)
{
    const double left = 34, top = 2, cell = 18;
    const int columns = 5, rows = 3, takenColumns = 4, takenRows = 2;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const bool inColumns = c < takenColumns, inRows = r < takenRows;
            const Ink fill = inColumns && inRows ? JacketBlue : inColumns || inRows ? Sky : White;
            box(p, QRectF(left + c * cell, top + r * cell, cell, cell), 0, ink(fill), 1.0);
        }
    }
    const double right = left + columns * cell, bottom = top + rows * cell;
    line(p, {left, bottom + 3}, {left + takenColumns * cell, bottom + 3}, ink(Red), 1.5);
    text(p, QRectF(left, bottom + 4, takenColumns * cell, 12), "4/5", 9, ink(Red));
    line(p, {left - 3, top}, {left - 3, top + takenRows * cell}, ink(Red), 1.5);
    text(p, QRectF(2, top + 8, 28, 14), "2/3", 9, ink(Red));
    text(p, QRectF(right + 4, top + 16, 52, 22), "= 8/15", 12, ink(JacketBlueShade));
}

// The pencil of "8 cm to the nearest cm": every length from 7.5 up to (not including) 8.5 rounds
// to 8, so the lower end is a filled dot and the upper end an open one.
void boundsLine(QPainter& p)
{
    const double left = 20, step = 90, axis = 20;
    line(p, {left - 8, axis}, {left + 2 * step + 8, axis}, ink(Outline), 1.5);
    for (int i = 0; i <= 4; ++i) {
        const double x = left + i * step / 2;
        const bool whole = i % 2 == 0;
        line(p, {x, axis - (whole ? 6 : 4)}, {x, axis + (whole ? 6 : 4)}, ink(Outline), whole ? 1.5 : 1.0);
        const QString label = whole ? QString::number(7 + i / 2) : QString::number(7 + i / 2) + ".5";
        text(p, QRectF(x - 14, axis + 7, 28, 12), label, 9, whole ? ink(Outline) : ink(Red));
    }
    const double lower = left + step / 2, upper = left + 3 * step / 2;
    line(p, {lower, axis - 10}, {upper, axis - 10}, ink(Red), 2.0);
    dot(p, {lower, axis - 10}, 3.5, ink(Red));
    dot(p, {upper, axis - 10}, 3.5, ink(Red));
    dot(p, {upper, axis - 10}, 2.0, ink(White));
    text(p, QRectF(lower, axis - 20, step, 8), "rounds to 8", 8, ink(Red));
}

}  // namespace

const std::vector<ContentPicture>& numberPictures()
{
    static const std::vector<ContentPicture> list(std::begin(kPictures), std::end(kPictures));
    return list;
}

bool drawNumberPicture(QPainter& p, const std::string& stem)
{
    if (stem == "nufrac") fractionArea(p);
    else if (stem == "nubound") boundsLine(p);
    else return false;
    return true;
}

}  // namespace demo_media
