/*
 * Builds the plain text of the learning-point page as it stands now. It keeps the renderer's print
 * records that are visible under the tags in force for the current key point, turns each record's
 * markup into trimmed Unicode text, and sorts the records by their top. Records whose tops lie
 * within kSameLine of the first record of a group form one output line, ordered left to right and
 * joined by spaces. Groups are separated by newlines.
 */
#include "presenter/LearningPointReading.h"
#include "platform/graphics/DisplayText.h"
#include "presenter/MarkupReading.h"
#include "presenter/MarkupRenderer.h"
#include <algorithm>
#include <vector>

namespace {
// Texts whose tops lie this close stand on one line of the page (a heading is raised a little).
constexpr int kSameLine = 4;

struct Placed {
    int x = 0;
    int y = 0;
    QString text;
};
} // namespace

QString LearningPointReading::pageText(const MarkupRenderer& renderer)
{
    const PrintRecordList& records = renderer.records();
    const auto inForce = records.tagsInForce(renderer.currentKeyPoint());
    const auto titles = [&renderer](int n) { return renderer.keyStepTitle(n); };
    std::vector<Placed> placed;
    for (const PrintRecord& record : records.all()) {
        if (!PrintRecordList::visible(record, inForce))
            continue;
        // Texts that are empty after trimming are dropped, so a blank record neither makes an
        // empty line nor starts a group that would pull in the texts just below it.
        const QString text = DisplayText::toUnicode(MarkupReading::plain(record.text, renderer.codes(), titles)).trimmed();
        if (!text.isEmpty())
            placed.push_back({record.x, record.y, text});
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.y < b.y; });
    QString out;
    for (size_t first = 0; first < placed.size();) {
        size_t last = first + 1;
        // Distance is measured from the group's first record, not the previous one. With tops 100,
        // 103 and 105 and kSameLine 4, 103 joins the line (3 ≤ 4) but 105 starts a new one (5 >
        // 4).
        while (last < placed.size() && placed[last].y - placed[first].y <= kSameLine)
            ++last;
        std::stable_sort(placed.begin() + static_cast<std::ptrdiff_t>(first), placed.begin() + static_cast<std::ptrdiff_t>(last),
                         [](const Placed& a, const Placed& b) { return a.x < b.x; });
        if (!out.isEmpty())
            out += QLatin1Char('\n');
        for (size_t i = first; i < last; ++i)
            out += (i > first ? QStringLiteral(" ") : QString()) + placed[i].text;
        first = last;
    }
    return out;
}
