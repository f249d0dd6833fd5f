#pragma once

// Clicks on the page that are neither panel buttons nor hot spots: help, link and key-step words
// and the tutors' speaker areas. Coordinates are surface pixels.
class PageClickPort {
public:
    virtual ~PageClickPort() = default;
    // True when the click was taken; the engine then tries nothing else.
    virtual bool pageClicked(int x, int y, bool rightButton) = 0;
    virtual void pagePressed(int /*x*/, int /*y*/, bool /*rightButton*/) {}
};
