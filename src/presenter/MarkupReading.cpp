/*
 * Turns marked-up text into what a pupil reads by the same steps as the renderer's drawMarkup.
 * Suffix characters are stripped in table order, each "#" code is looked up in the surface's
 * MarkupCodeSet, and runs are cut at their closer. Plain text gathers into one piece until an
 * owner's run comes between, and plain joins only the text pieces. Key-word captions that start
 * with "*" are replaced through the optional key-step title callback.
 */
#include "presenter/MarkupReading.h"
#include "presenter/KeyStepTitle.h"
#include <algorithm>
#include <cmath>

namespace {
void addText(std::vector<ReadingPiece>& pieces, std::string_view text)
{
    if (text.empty())
        return;
    // Text merges into the last text piece, so only an owner's run splits it: "a#Bb#c" gives the
    // single piece "abc".
    if (!pieces.empty() && pieces.back().ownerCode == 0)
        pieces.back().bytes += text;
    else
        pieces.push_back({std::string(text), 0});
}

std::string keyWordCaption(std::string_view runText, const MarkupReading::KeyStepTitles& keyStepTitle)
{
    const auto comma = runText.find(',');
    // Without a comma the whole run is the caption.
    std::string caption(comma == std::string_view::npos ? runText : runText.substr(comma + 1));
    if (!caption.empty() && caption.front() == '*') {
        // The run's leading value is rounded and clamped to plus or minus 1e9 before the cast, so
        // no value overflows int.
        const int n = static_cast<int>(std::clamp(std::nearbyint(leadingValue(runText)), -1.0e9, 1.0e9));
        // With no callback, a "*" caption reads as nothing.
        caption = keyStepTitle ? keyStepTitle(n) : std::string();
    }
    return caption;
}
} // namespace

std::vector<ReadingPiece> MarkupReading::read(std::string_view text, const MarkupCodeSet& codes,
                                              const KeyStepTitles& keyStepTitle)
{
    // Each suffix is tested once, in table order, so a later suffix comes off only if it is last
    // by then.
    for (const auto& suffix : codes.suffixes()) {
        if (!text.empty() && text.back() == suffix.first)
            text.remove_suffix(1);
    }
    std::vector<ReadingPiece> pieces;
    size_t pos = 0;
    for (size_t hash = text.find('#'); hash != std::string_view::npos; hash = text.find('#', pos)) {
        addText(pieces, text.substr(pos, hash - pos));
        // A "#" as the last character reads as code "\0": plain, with closer "#", so no closer is
        // found and reading stops there.
        const char code = hash + 1 < text.size() ? text[hash + 1] : '\0';
        const RunCode& run = codes.code(code);
        // A marker takes exactly two characters and carries no run text.
        if (code != '\0' && codes.isMarker(code)) {
            // A move to a tab stop separates what stands either side of it.
            if (run.action == RunAction::TabMove)
                addText(pieces, " ");
            pos = hash + 2;
            continue;
        }
        // min keeps runStart inside the text when "#" or its code letter ends the text.
        const size_t runStart = std::min(hash + 2, text.size());
        const size_t close = text.find(run.closer, runStart);
        std::string_view runText;
        if (close == std::string_view::npos) {
            // The renderer stops at a run without its end; the pupil sees no more either.
            if (run.reportsMissingClose)
                return pieces;
            runText = text.substr(runStart);
            pos = text.size();
        } else {
            runText = text.substr(runStart, close - runStart);
            pos = close + 1;
        }
        switch (run.action) {
        case RunAction::LinkWord:
            // "#Jxword#" reads "word"; an empty run stays empty.
            addText(pieces, runText.empty() ? runText : runText.substr(1));
            break;
        case RunAction::KeyWord:
            addText(pieces, keyWordCaption(runText, keyStepTitle));
            break;
        case RunAction::Columns:
            // "#C123#" reads "1 2 3".
            for (size_t i = 0; i < runText.size(); ++i) {
                addText(pieces, runText.substr(i, 1));
                if (i + 1 < runText.size())
                    addText(pieces, " ");
            }
            break;
        case RunAction::Custom:
            // Owner runs are never merged: two in a row stay two pieces, and text after one starts
            // a new piece.
            pieces.push_back({std::string(runText), code});
            break;
        default:
            addText(pieces, runText);
            break;
        }
    }
    addText(pieces, text.substr(std::min(pos, text.size())));
    return pieces;
}

std::string MarkupReading::plain(std::string_view text, const MarkupCodeSet& codes, const KeyStepTitles& keyStepTitle)
{
    std::string out;
    for (const ReadingPiece& piece : read(text, codes, keyStepTitle)) {
        if (piece.ownerCode == 0)
            out += piece.bytes;
    }
    return out;
}
