#pragma once
#include <QImage>

// A picture drawn on a learning-point page, where it stands.
struct PagePicture {
    QImage image;
    int x = 0;
    int y = 0;
};
