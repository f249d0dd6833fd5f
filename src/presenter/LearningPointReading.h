#pragma once
#include <QString>

class MarkupRenderer;

// The learning-point page's text as the pupil sees it at this moment: the records on show (the
// fixed part, the method and definition texts in force and the key point's own text), in reading
// order from the top of the page down and left to right, one line of the page per line.
class LearningPointReading {
public:
    static QString pageText(const MarkupRenderer& renderer);
};
