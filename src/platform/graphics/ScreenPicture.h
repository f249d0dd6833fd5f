#pragma once
#include <QImage>

// An 8-bit picture turned into 32-bit colour once, so that painting it is a plain copy: the
// painter would otherwise convert the whole picture again on every paint. The palette entry
// `seeThroughIndex` (none when negative) becomes fully transparent, and indexes past the palette
// black (transparent when there is a see-through entry). Other pictures come back as they are.
QImage screenPicture(const QImage& picture, int seeThroughIndex = -1);
