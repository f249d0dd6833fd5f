#pragma once
#include <QImage>
#include <array>
#include <cstddef>

// An 8-bit picture turned into 32-bit colour once, so that painting it is a plain copy: the
// painter would otherwise convert the whole picture again on every paint. The palette entry
// `seeThroughIndex` (none when negative) becomes fully transparent, and indexes past the palette
// black (transparent when there is a see-through entry). Other pictures come back as they are.
QImage screenPicture(const QImage& picture, int seeThroughIndex = -1);

// The 32-bit colour of each of the 256 indexes of an 8-bit picture, as screenPicture gives them.
using ScreenColours = std::array<QRgb, 256>;
ScreenColours screenColours(const QRgb* palette, std::size_t paletteSize, int seeThroughIndex);
// The image format screenPicture gives an 8-bit picture.
QImage::Format screenFormat(int seeThroughIndex);
// One row of indexes into 32-bit colour.
void toScreenRow(const uchar* indexes, QRgb* out, int width, const ScreenColours& colours);
