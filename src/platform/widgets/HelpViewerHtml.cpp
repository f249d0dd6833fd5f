/*
 * Turns a parsed help topic into the rich text for the pop-up and the help window. Each
 * paragraph's spans become escaped, tagged HTML, and a run of list-item paragraphs is wrapped in
 * one list. The title goes in front as bold text or as a heading. Cross-references become
 * "topic:<n>" links that topicFromLink reads back, so linkTo and topicFromLink must use the same
 * prefix.
 */
#include "platform/widgets/HelpViewerHtml.h"
#include "platform/Cp1252.h"

namespace {
// The help text is CP-1252 bytes, so it is converted to Unicode before escaping; <, > and & in the
// text then cannot become markup.
QString escaped(const std::string& bytes) { return cp1252ToUnicode(bytes).toHtmlEscaped(); }

QString span(const HelpFile& file, const HelpSpan& s)
{
    using Style = HelpSpan::Style;
    switch (s.style) {
    case Style::Plain: return escaped(s.text);
    case Style::Bold: return "<b>" + escaped(s.text) + "</b>";
    case Style::Italic: return "<i>" + escaped(s.text) + "</i>";
    case Style::Underline: return "<u>" + escaped(s.text) + "</u>";
    case Style::BoldUnderline: return "<b><u>" + escaped(s.text) + "</u></b>";
    case Style::Heading: return "<span style=\"font-size:large; font-weight:bold\">" + escaped(s.text) + "</span>";
    case Style::Raised: return "<sup>" + escaped(s.text) + "</sup>";
    case Style::Link: {
        std::string shown = s.text;
        // A link with no text of its own shows the target topic's title, or "topic <n>" when the
        // file lacks that topic or the topic has no title.
        if (shown.empty()) {
            const HelpTopic* target = file.find(s.target);
            shown = target && !target->title.empty() ? target->title : "topic " + std::to_string(s.target);
        }
        return "<a href=\"" + HelpViewerHtml::linkTo(s.target) + "\">" + escaped(shown) + "</a>";
    }
    }
    // Reached only for a style value outside the listed ones, which is shown as plain text.
    return escaped(s.text);
}
} // namespace

QString HelpViewerHtml::linkTo(int topic) { return QStringLiteral("topic:%1").arg(topic); }

int HelpViewerHtml::topicFromLink(const QString& link)
{
    if (!link.startsWith(QStringLiteral("topic:")))
        return 0;
    bool ok = false;
    // 6 is the length of "topic:". For example, "topic:42" gives 42, while "topic:x", "topic:0"
    // and "topic:-3" all give 0.
    const int n = link.mid(6).toInt(&ok);
    return ok && n > 0 ? n : 0;
}

QString HelpViewerHtml::body(const HelpFile& file, const HelpTopic& topic)
{
    QString html;
    bool inList = false;
    for (const auto& p : topic.paragraphs) {
        QString text;
        for (const auto& s : p.spans)
            text += span(file, s);
        // A list opens at the first item after a non-item and closes at the first non-item after
        // items. For example, paragraphs item, item, plain give
        // "<ul><li>…</li><li>…</li></ul><p>…</p>".
        if (p.listItem && !inList)
            html += QStringLiteral("<ul>");
        if (!p.listItem && inList)
            html += QStringLiteral("</ul>");
        inList = p.listItem;
        html += p.listItem ? "<li>" + text + "</li>" : "<p>" + text + "</p>";
    }
    // Closes a list that is still open when the topic ends with a list item.
    if (inList)
        html += QStringLiteral("</ul>");
    return html;
}

QString HelpViewerHtml::popup(const HelpFile& file, const HelpTopic& topic)
{
    return "<p><b>" + escaped(topic.title) + "</b></p>" + body(file, topic);
}

QString HelpViewerHtml::page(const HelpFile& file, const HelpTopic& topic)
{
    return "<h2>" + escaped(topic.title) + "</h2>" + body(file, topic);
}
