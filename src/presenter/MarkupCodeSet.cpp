/*
 * Builds the three fixed code tables, for learning points, question pages and feedback, out of
 * small RunCode builders. Each table is made once on its first request through a function-local
 * static. A table is a 256-entry array indexed by the code byte, plus an ordered list of line-end
 * suffix characters. Letters with no entry read as a plain run. set and addSuffix return the table
 * so that the builders can chain their calls.
 */
#include "presenter/MarkupCodeSet.h"

namespace {
// A default RunCode: plain action, no look, closer "#", and a missing closer is reported.
RunCode plain() { return {}; }
// Only the action is set, so TabStop and TabMove codes built here count as markers for isMarker.
RunCode marker(RunAction action)
{
    RunCode r;
    r.action = action;
    return r;
}
RunCode look(bool bold, bool italic, bool underline, std::optional<std::uint32_t> colour = std::nullopt)
{
    RunCode r;
    r.bold = bold;
    r.italic = italic;
    r.underline = underline;
    r.colour = colour;
    return r;
}
// With byFontSize the surface's font size is added to pixels, so question subscripts drop by 2
// plus the font size while learning-point ones drop by 2 alone.
RunCode lowered(int pixels, bool byFontSize, bool bold = false)
{
    RunCode r;
    r.lowerBy = pixels;
    r.lowerByFontSize = byFontSize;
    r.bold = bold;
    return r;
}
RunCode heading(HeadingFont font)
{
    RunCode r;
    r.heading = font;
    r.bold = true;
    return r;
}
// The closer lets an owner's run end at a character other than "#", as "[" does with "]".
RunCode custom(char closer = '#')
{
    RunCode r;
    r.action = RunAction::Custom;
    r.closer = closer;
    return r;
}
// Clickable words do not report a missing closer, so without one they take the rest of the text
// instead of stopping it.
RunCode word(RunAction action, bool bold, bool underline, std::uint32_t colour)
{
    RunCode r = look(bold, false, underline, colour);
    r.action = action;
    r.reportsMissingClose = false;
    return r;
}

MarkupCodeSet makeLearningPoint()
{
    MarkupCodeSet set;
    // Suffixes are tested in the order added: "x_;" loses both and keeps to the same line with an
    // extra line, while "x;_" loses only "_".
    set.set({'i', 'I'}, look(true, true, false))
        .set({'B', 'b'}, look(true, false, false))
        .set('U', look(true, false, true))
        .set('u', look(false, false, true))
        .set({'s', 'S'}, lowered(2, false))
        .set({'L', 'l'}, heading(HeadingFont::Arial12))
        .set({'D', 'd'}, look(true, false, false, 0x4000))
        .set({'H', 'h'}, word(RunAction::HelpWord, true, true, 0x40))
        .set({'J', 'j'}, word(RunAction::LinkWord, false, true, 0x408080))
        .set({'K', 'k'}, word(RunAction::KeyWord, true, false, 0x4000))
        .set('^', marker(RunAction::TabStop))
        .set({'T', 't'}, marker(RunAction::TabMove))
        .addSuffix(';', LineSuffix::SameLine)
        .addSuffix('_', LineSuffix::ExtraLine);
    // Built from a heading, so it keeps the Arial 12 bold look; only its action differs.
    RunCode right = heading(HeadingFont::Arial12);
    right.action = RunAction::RightHeading;
    set.set('<', right);
    // set copies the RunCode, so making columns bold afterwards changes only "c", and "C" stays
    // unbolded.
    RunCode columns = marker(RunAction::Columns);
    columns.reportsMissingClose = false;
    set.set('C', columns);
    columns.bold = true;
    set.set('c', columns);
    set.blackHeadings = true;
    return set;
}

MarkupCodeSet makeQuestion()
{
    MarkupCodeSet set;
    // "s", "S", "v" and "V" drop by 2 pixels plus the font size, and "p", "P", "f", "F", "a", "A"
    // and "[" go to the owner's handler.
    set.set({'H', 'h'}, look(true, false, false, 0x006000))
        .set({'I', 'i'}, look(true, true, false))
        .set('U', look(true, false, true))
        .set('u', look(false, false, true))
        .set({'D', 'd', 'G', 'g'}, look(true, false, false, 0x004000))
        .set({'B', 'b'}, look(true, false, false))
        .set({'L', 'l'}, heading(HeadingFont::Arial12))
        .set({'s', 'S', 'v', 'V'}, lowered(2, true))
        .set('^', marker(RunAction::TabStop))
        .set({'T', 't'}, marker(RunAction::TabMove))
        .set({'p', 'P', 'f', 'F', 'a', 'A'}, custom())
        .set('[', custom(']'))
        .addSuffix(';', LineSuffix::SameLine)
        .addSuffix('_', LineSuffix::ExtraLine);
    set.thickBlankRules = true;
    return set;
}

MarkupCodeSet makeFeedback()
{
    MarkupCodeSet set;
    // "S" differs from "s" only in bold. With "_" tested before "*", "abc*_" loses both suffixes
    // while "abc_*" loses only "*" and keeps its "_".
    set.set({'I', 'i'}, look(true, true, false))
        .set({'B', 'b'}, look(true, false, false))
        .set({'L', 'l'}, heading(HeadingFont::Size12))
        .set('s', lowered(4, false))
        .set('S', lowered(4, false, true))
        .set('u', look(false, false, true))
        .set('U', look(true, false, true))
        .set('^', marker(RunAction::TabStop))
        .set({'T', 't'}, marker(RunAction::TabMove))
        .addSuffix('_', LineSuffix::ExtraLine)
        .addSuffix('*', LineSuffix::HalfLine);
    return set;
}
} // namespace

const MarkupCodeSet& MarkupCodeSet::learningPoint()
{
    // Built on the first call; every later call returns the same table.
    static const MarkupCodeSet set = makeLearningPoint();
    return set;
}

const MarkupCodeSet& MarkupCodeSet::question()
{
    static const MarkupCodeSet set = makeQuestion();
    return set;
}

const MarkupCodeSet& MarkupCodeSet::feedback()
{
    static const MarkupCodeSet set = makeFeedback();
    return set;
}

MarkupCodeSet& MarkupCodeSet::set(char code, const RunCode& run)
{
    // The cast keeps bytes above 127 from giving a negative index where char is signed.
    codes_[static_cast<unsigned char>(code)] = run;
    return *this;
}

MarkupCodeSet& MarkupCodeSet::set(std::initializer_list<char> codes, const RunCode& run)
{
    for (char c : codes)
        set(c, run);
    return *this;
}

MarkupCodeSet& MarkupCodeSet::addSuffix(char character, LineSuffix meaning)
{
    suffixes_.emplace_back(character, meaning);
    return *this;
}

const RunCode& MarkupCodeSet::code(char letter) const
{
    // A letter with no entry, including the "\0" that callers pass for a "#" at the very end, gets
    // this shared plain code.
    static const RunCode kPlain = plain();
    const auto& entry = codes_[static_cast<unsigned char>(letter)];
    return entry ? *entry : kPlain;
}

bool MarkupCodeSet::isMarker(char letter) const
{
    // Only the two tab actions are markers: callers skip just the two characters of their code and
    // look for no closer.
    const RunAction a = code(letter).action;
    return a == RunAction::TabStop || a == RunAction::TabMove;
}
