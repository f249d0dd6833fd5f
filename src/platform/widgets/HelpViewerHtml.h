#pragma once
#include "platform/HelpFile.h"
#include <QString>

// A help topic as the rich text that the pop-up and the help window show. Cross-references become
// links "topic:<number>" (see topicFromLink).
class HelpViewerHtml {
public:
    // The topic for a pop-up: its title in bold, then its paragraphs.
    static QString popup(const HelpFile& file, const HelpTopic& topic);
    // The topic for the help window: its title as a heading, then its paragraphs.
    static QString page(const HelpFile& file, const HelpTopic& topic);
    static QString linkTo(int topic);
    // The topic a link leads to; 0 when it is not one of ours.
    static int topicFromLink(const QString& link);

private:
    static QString body(const HelpFile& file, const HelpTopic& topic);
};
