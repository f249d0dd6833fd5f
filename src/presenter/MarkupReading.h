#pragma once
#include "presenter/MarkupCodeSet.h"
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What a pupil reads in one marked-up text, piece by piece, the way the renderer draws it: the
// "#" codes gone, link words without their subject letter, key words as their captions, columns
// as separate characters. Runs that the surface's owner draws itself (answer fields, items,
// tiles, formulas) are kept as pieces of their own, so that the owner can say what they are.
struct ReadingPiece {
    std::string bytes;     // code-page-1252 text; the run's text for an owner's run
    char ownerCode = 0;    // the run code of an owner's run; 0 for text
};

class MarkupReading {
public:
    using KeyStepTitles = std::function<std::string(int)>;

    static std::vector<ReadingPiece> read(std::string_view text, const MarkupCodeSet& codes,
                                          const KeyStepTitles& keyStepTitle = {});
    // The text pieces joined, owners' runs left out.
    static std::string plain(std::string_view text, const MarkupCodeSet& codes,
                             const KeyStepTitles& keyStepTitle = {});
};
