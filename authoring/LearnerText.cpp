/*
 * Turns learner files into readable text and builds the file of a new learner, through
 * readLearnerFile and writeLearnerFile. read maps each load status to a reason, and both show and
 * LearnerJson rely on it. show prints scalar fields as aligned rows and the position-indexed
 * tables one entry per line, skipping empty entries. Positions are decoded the same way as in the
 * JSON view, with s, g, t and o taken from one flat index.
 */
#include "authoring/LearnerText.h"
#include "authoring/SourceText.h"
#include "core/SessionState.h"
#include "course/LearnerFile.h"
#include "course/LearnerRecord.h"
#include <cstdio>
#include <memory>

namespace {

std::string onOff(VBool b) { return b ? "on" : "off"; }

// Numbers are separated by single spaces, and an empty list gives an empty string.
std::string list(const auto& values)
{
    std::string out;
    for (const auto& v : values)
        out += (out.empty() ? "" : " ") + std::to_string(v);
    return out;
}

std::string number(float v)
{
    char text[32];
    // "%g" drops trailing zeros, so 2.5 prints as "2.5" and 3 as "3".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

std::string position(std::size_t flat)
{
    // Example: flat 283 gives (3,0,0,1), since 283 = 3 + 280.
    const auto s = flat % 5, g = flat / 5 % 7, t = flat / 35 % 8, o = flat / 280;
    return "(" + std::to_string(s) + "," + std::to_string(g) + "," + std::to_string(t) + "," + std::to_string(o) + ")";
}

std::string tierText(int tier)
{
    // Only 1, 2 and 4 have names, and 0 or any other value is shown as a bare number.
    return std::to_string(tier) + (tier == 1 ? " (Higher)" : tier == 2 ? " (Intermediate)" : tier == 4 ? " (Foundation)" : "");
}

void row(std::string& out, const char* name, const std::string& value)
{
    std::string label = name;
    // Labels are padded to 20 columns with at least one space after them: "tier" takes 16 spaces,
    // and a 25-letter label takes one.
    label.resize(std::max<std::size_t>(label.size() + 1, 20), ' ');
    out += label + value + "\n";
}

} // namespace

bool LearnerText::read(std::string_view bytes, LearnerRecord& record, SessionState& state, std::string& why,
                       bool* repaired)
{
    // Every status returns, and the trailing false covers a status value outside the listed ones.
    switch (readLearnerFile(bytes, record, state, repaired)) {
    case LearnerFileStatus::Loaded: return true;
    case LearnerFileStatus::WrongSignature: why = "not a learner file of this program (wrong signature)"; return false;
    case LearnerFileStatus::WrongVersion: why = "a learner file of another version of this program"; return false;
    case LearnerFileStatus::Damaged: why = "the learner file is damaged: it ends before its record does"; return false;
    case LearnerFileStatus::ImpossibleValues:
        why = "the learner file is damaged: its tier or marks hold values no learner file can";
        return false;
    }
    return false;
}

std::optional<std::string> LearnerText::show(std::string_view bytes, std::string& why)
{
    auto record = std::make_unique<LearnerRecord>();
    SessionState state;
    bool repaired = false;
    // repaired reports that readLearnerFile set out-of-range values back, which adds the note row.
    if (!read(bytes, *record, state, why, &repaired))
        return std::nullopt;
    const auto& r = *record;
    const auto& sc = r.scores;
    std::string out;
    row(out, "version", r.version);
    row(out, "signature", r.signature);
    if (repaired)
        row(out, "note", "values out of their range, shown as the program sets them back: a new learner's");
    row(out, "tier", tierText(state.tier));
    row(out, "learner ready", state.learnerReady ? "yes" : "no");
    row(out, "pass grade", std::to_string(state.passGrade));
    row(out, "run state", state.runState);
    row(out, "run mode", std::to_string(state.runMode));
    row(out, "current node", std::to_string(state.currentNode) + ", previous " + std::to_string(state.previousNode));
    row(out, "menu", "path " + list(state.menuPath) + ", level " + std::to_string(state.menuLevel));
    row(out, "preferences", "tutor " + onOff(state.useTutor) + ", background colour " + onOff(state.backgroundColour) +
                                ", synchronised text " + onOff(state.synchronisedText) + ", mask presentation " +
                                onOff(state.maskPresentation) + ", weighting " + onOff(state.useWeighting) +
                                ", play sound " + onOff(state.playSound) + ", auto open " + onOff(state.autoOpen));
    row(out, "score view", std::to_string(state.scoreView));
    row(out, "course walk", "cursor " + list(state.walkCursor) + ", depth " + std::to_string(state.walkDepth) +
                                ", pattern " + std::to_string(state.runPattern) + ", target " + list(state.walkTarget) +
                                ", index subject " + std::to_string(state.indexSubject));
    row(out, "flags", "whole course " + onOff(state.wholeCourse) + ", carried over " + onOff(state.carriedOver) +
                          ", change tier mode " + std::to_string(state.changeTierMode));
    row(out, "utility places", list(r.utilityPlacement));
    row(out, "exam", std::string("built ") + (r.examBuilt ? "yes" : "no") + ", position " +
                         std::to_string(r.examPosition) + ", seconds left " + std::to_string(state.examSecondsLeft));
    row(out, "exam questions", list(r.examQuestions));
    row(out, "exam weights", list(r.examWeights));
    // Results of 255 print as "-".
    std::string results;
    for (float v : r.examResults)
        results += (results.empty() ? "" : " ") + (v == 255.0f ? std::string("-") : number(v));
    row(out, "exam results", results);
    // Index 0 of each sum is shown as training and index 1 as testing.
    row(out, "totals", "training score " + number(sc.scoreSum[0]) + " weight " + number(sc.weightSum[0]) + " items " +
                           std::to_string(sc.itemsScored[0]) + "; testing score " + number(sc.scoreSum[1]) + " weight " +
                           number(sc.weightSum[1]) + " items " + std::to_string(sc.itemsScored[1]));

    std::string checked;
    // Only bit 0 of a selection entry counts as checked.
    for (std::size_t i = 0; i < r.selectionTable.size(); ++i)
        if (r.selectionTable[i] & 1)
            checked += (checked.empty() ? "" : " ") + position(i);
    row(out, "checked (s,g,t,o)", checked.empty() ? "none" : checked);
    out += "marks (mode, s,g,t,o: mark weight):\n";
    // Entry i is mode i % 2 + 1 at flat position i / 2, split and rebuilt below, so entry 13 is
    // mode 2 at (1,1,0,0). Stored marks are shown less one, and zeros are skipped.
    for (std::size_t i = 0; i < sc.scoreTableMarks.size(); ++i)
        if (sc.scoreTableMarks[i] != 0.0f) {
            const std::size_t m = i % 2 + 1, rest = i / 2;
            const auto s = rest % 5, g = rest / 5 % 7, t = rest / 35 % 8, o = rest / 280;
            const std::size_t flat = s + 5 * g + 35 * t + 280 * o;
            out += "  " + std::to_string(m) + ", " + position(flat) + ": " + number(sc.scoreTableMarks[i] - 1) + " " +
                   std::to_string(sc.weightTable[flat]) + "\n";
        }
    out += "topic percentages and items done (mode, s,g,t: percent done):\n";
    // Topic indices take g modulo 8 where positions take it modulo 7, so entry 93 is mode 2 at
    // (1,1,1). A percent of 0 prints "-", and any other percent prints less one.
    for (std::size_t i = 0; i < sc.percentTable.size(); ++i)
        if (sc.percentTable[i] != 0 || sc.doneCounts[i] != 0) {
            const std::size_t m = i % 2 + 1, rest = i / 2;
            out += "  " + std::to_string(m) + ", (" + std::to_string(rest % 5) + "," + std::to_string(rest / 5 % 8) + "," +
                   std::to_string(rest / 40) + "): " +
                   (sc.percentTable[i] ? std::to_string(sc.percentTable[i] - 1) : std::string("-")) + " " +
                   std::to_string(sc.doneCounts[i]) + "\n";
        }
    std::string toggles;
    // Any nonzero toggle entry is listed.
    for (std::size_t i = 0; i < r.questionToggle.size(); ++i)
        if (r.questionToggle[i])
            toggles += (toggles.empty() ? "" : " ") + position(i);
    row(out, "second question next", toggles.empty() ? "none" : toggles);
    std::string notepad = r.notepadText;
    while (!notepad.empty() && notepad.back() == ' ')
        notepad.pop_back();
    // The notepad, with trailing blanks cut, is converted as script texts are, with the flag set
    // to true where the JSON view passes false.
    out += "notepad:\n" + SourceText::toReadable(notepad, true) + "\n";
    return out;
}

std::string LearnerText::newFile(int tier)
{
    auto record = std::make_unique<LearnerRecord>();
    SessionState state;
    record->newUserProfile(state);
    // Any other tier, 0 included, leaves the new profile as newUserProfile set it.
    if (tier == 1 || tier == 2 || tier == 4) {
        state.tier = static_cast<std::int16_t>(tier);
        state.learnerReady = kTrue;
        // resetPreference runs only once a tier is chosen, and only after that tier is stored in
        // state.
        LearnerRecord::resetPreference(state);
    }
    return writeLearnerFile(*record, state);
}
