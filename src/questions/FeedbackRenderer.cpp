/*
 * Draws feedback messages line by line through a MarkupRenderer with the feedback code set. It
 * also records the widest line, where the text ends, and an optional framed picture, so one pass
 * both measures and paints. A one-entry cache keeps the last picture read. `reading` gives the
 * same message as plain trimmed text.
 */
#include "questions/FeedbackRenderer.h"
#include "platform/graphics/DisplayText.h"
#include "presenter/MarkupReading.h"
#include "platform/Prompter.h"
#include "platform/graphics/Surface.h"
#include "platform/graphics/VbColour.h"
#include "presenter/MarkupCodeSet.h"
#include "presenter/MarkupRenderer.h"
#include <algorithm>

namespace {
// Swallows the renderer's reports while a message that was already reported is drawn again.
class QuietPrompter : public Prompter {
public:
    // Every prompt is answered Ok without showing anything, which silences repeated reports during
    // repaints.
    PromptAnswer ask(const std::string&, PromptButtons, PromptIcon, const std::string&) override
    {
        return PromptAnswer::Ok;
    }
};

std::vector<std::string_view> lines(std::string_view text)
{
    std::vector<std::string_view> out;
    size_t start = 0;
    // A line ends at "\r", and a "\n" right after it joins that break; a lone "\n" stays inside
    // the line. A trailing "\r" yields a final empty line.
    for (size_t cut = text.find('\r'); cut != std::string_view::npos; cut = text.find('\r', start)) {
        out.push_back(text.substr(start, cut - start));
        start = cut + 1;
        if (start < text.size() && text[start] == '\n')
            ++start;
    }
    out.push_back(text.substr(start));
    return out;
}
} // namespace

FeedbackRenderer::FeedbackRenderer(Prompter& prompter, PictureLoader loader)
    : prompter_(prompter)
    , loader_(std::move(loader))
{
}

const QImage* FeedbackRenderer::picture(const std::string& name)
{
    // The same picture is asked for on every paint: read it once.
    if (name != loadedName_ || !loaded_) {
        loadedName_ = name;
        loaded_ = loader_ ? loader_(name) : std::nullopt;
    }
    return loaded_ && !loaded_->isNull() ? &*loaded_ : nullptr;
}

int FeedbackRenderer::printText(MarkupRenderer& renderer, std::string_view line)
{
    // Every line starts plain and black, whatever the line before it left behind.
    renderer.target().setForeColour(VbColours::black);
    renderer.target().setBold(false);
    return renderer.drawLine(line).endX;
}

int FeedbackRenderer::printText(Surface& surface, std::string_view line)
{
    MarkupRenderer renderer(surface, prompter_, MarkupCodeSet::feedback());
    return printText(renderer, line);
}

FeedbackRenderer::Layout FeedbackRenderer::draw(Surface& surface, const std::string& message, bool reportErrors)
{
    QuietPrompter quiet;
    MarkupRenderer renderer(surface, reportErrors ? prompter_ : quiet, MarkupCodeSet::feedback());
    Layout layout;
    int textLeft = kTextLeft;
    surface.moveTo(kTextLeft, kTextTop);
    for (std::string_view line : lines(message)) {
        // A "$name" line draws no text. An unreadable picture skips the line entirely, and the
        // pen's y is not moved by a picture. A later "$" line replaces the box at the same corner.
        if (!line.empty() && line.front() == '$') {
            const QImage* image = picture(std::string(line.substr(1)));
            if (!image)
                continue;
            // The box adds a one-pixel border on each side. For a 40-pixel-wide picture the box
            // spans x 3 to 44, so text starts at 44 + 1 + 7 = 52.
            const QRect box(kPictureLeft, kPictureTop, image->width() + 2, image->height() + 2);
            surface.bitBlt(box.left() + 1, box.top() + 1, image->width(), image->height(), *image, 0, 0,
                           RasterOp::Copy);
            surface.box(box.left(), box.top(), box.right(), box.bottom(), VbColours::black);
            layout.picture = box;
            textLeft = box.right() + 1 + kPictureGap;
            surface.setCurrentX(textLeft);
            continue;
        }
        surface.setCurrentX(textLeft);
        // Each text line restarts at textLeft, so every line after a picture stays to its right.
        layout.widest = std::max(layout.widest, printText(renderer, line));
    }
    layout.endY = surface.currentY();
    return layout;
}

QString FeedbackRenderer::reading(const std::string& message)
{
    QString out;
    for (std::string_view line : lines(message)) {
        if (!line.empty() && line.front() == '$')
            continue;
        // Markup is removed, lines are trimmed, blank lines are dropped, and the rest are joined
        // with "\n".
        const QString one = DisplayText::toUnicode(MarkupReading::plain(line, MarkupCodeSet::feedback())).trimmed();
        if (one.isEmpty())
            continue;
        if (!out.isEmpty())
            out += QLatin1Char('\n');
        out += one;
    }
    return out;
}
