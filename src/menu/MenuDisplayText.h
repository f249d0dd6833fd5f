#pragma once
#include <QString>
#include <string>

// How the topic menu shows its texts: captions without the course map's "&" doubling, labels
// without their trailing blanks; both as Unicode for drawing and for screen readers alike.
QString menuCaption(const std::string& caption);
QString menuLabel(const std::string& text);
