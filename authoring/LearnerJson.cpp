/*
 * Reads a learner file through LearnerText::read and writes the record and its session fields as
 * one indented JSON object. Scalar fields go out under their own names, with flags as booleans.
 * Position-indexed tables list only their nonzero entries, each with its index decoded into named
 * coordinates. Texts pass through SourceText::toReadable so that the program's own codes appear as
 * script escapes.
 */
#include "authoring/LearnerJson.h"
#include "authoring/LearnerText.h"
#include "authoring/SourceText.h"
#include "core/SessionState.h"
#include "course/LearnerRecord.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

namespace {

// Learner texts are code-page bytes; the program's own codes are written as the script escapes.
QString text(const std::string& bytes) { return QString::fromStdString(SourceText::toReadable(bytes, false)); }

// Every value becomes a JSON number, which is a double.
template <class Values> QJsonArray numbers(const Values& values)
{
    QJsonArray out;
    for (const auto v : values)
        out.append(static_cast<double>(v));
    return out;
}

// (s, g, t, o) of a flat position s + 5g + 35t + 280o.
QJsonObject position(std::size_t flat)
{
    // Example: flat 123 gives s 3, g 24 % 7 = 3, t 3 and o 0.
    return {{"s", static_cast<int>(flat % 5)},
            {"g", static_cast<int>(flat / 5 % 7)},
            {"t", static_cast<int>(flat / 35 % 8)},
            {"o", static_cast<int>(flat / 280)}};
}

// (m, s, g, t) of a flat index (m - 1) + 2s + 10g + 80t.
QJsonObject modeTopic(std::size_t flat)
{
    // Example: flat 93 gives mode 2 and rest 46, so s 1, g 9 % 8 = 1 and t 1.
    const std::size_t rest = flat / 2;
    return {{"mode", static_cast<int>(flat % 2 + 1)},
            {"s", static_cast<int>(rest % 5)},
            {"g", static_cast<int>(rest / 5 % 8)},
            {"t", static_cast<int>(rest / 40)}};
}

// Each nonzero entry becomes its decoded position plus the value under name, and zero entries are
// left out.
template <class Table> QJsonArray byPosition(const Table& table, const char* name)
{
    QJsonArray out;
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i] != 0) {
            QJsonObject entry = position(i);
            entry.insert(name, static_cast<int>(table[i]));
            out.append(entry);
        }
    return out;
}

} // namespace

// The record is built on the heap and read with a local session state that supplies the session
// fields below; on a read failure the reason from LearnerText::read comes back through why.
std::optional<std::string> LearnerJson::show(std::string_view bytes, std::string& why)
{
    auto record = std::make_unique<LearnerRecord>();
    SessionState st;
    if (!LearnerText::read(bytes, *record, st, why))
        return std::nullopt;
    const LearnerRecord& r = *record;
    const ScoreTable& sc = r.scores;

    QJsonArray marks;
    // Mark i belongs to mode i % 2 + 1 at flat position i / 2, and the expression below rebuilds
    // that position from its s, g, t and o parts, so mark 7 is mode 2 at (3,0,0,0).
    for (std::size_t i = 0; i < sc.scoreTableMarks.size(); ++i)
        if (sc.scoreTableMarks[i] != 0.0f) {
            const std::size_t rest = i / 2;
            const std::size_t flat = rest % 5 + 5 * (rest / 5 % 7) + 35 * (rest / 35 % 8) + 280 * (rest / 280);
            QJsonObject entry = position(flat);
            entry.insert("mode", static_cast<int>(i % 2 + 1));
            // Stored marks are written less one, and entries holding 0 are skipped, so a stored 1
            // shows as mark 0.
            entry.insert("mark", static_cast<double>(sc.scoreTableMarks[i] - 1.0f));
            entry.insert("weight", sc.weightTable[flat]);
            marks.append(entry);
        }
    QJsonArray percentages;
    for (std::size_t i = 0; i < sc.percentTable.size(); ++i)
        if (sc.percentTable[i] != 0 || sc.doneCounts[i] != 0) {
            QJsonObject entry = modeTopic(i);
            // A percent is likewise written less one, with 0 written as null and 51 as 50; an
            // entry shows when either its percent or its done count is nonzero.
            entry.insert("percent", sc.percentTable[i] ? QJsonValue(sc.percentTable[i] - 1) : QJsonValue());
            entry.insert("done", sc.doneCounts[i]);
            percentages.append(entry);
        }
    QJsonArray examResults;
    for (const float v : r.examResults)
        examResults.append(v == 255.0f ? QJsonValue() : QJsonValue(static_cast<double>(v)));
    std::string notepad = r.notepadText;
    // Trailing blanks of the notepad are dropped before conversion.
    while (!notepad.empty() && notepad.back() == ' ')
        notepad.pop_back();

    // Flags are compared with 0, so any nonzero stored value shows as true.
    const QJsonObject json{
        {"version", text(r.version)},
        {"signature", text(r.signature)},
        {"menuPath", numbers(st.menuPath)},
        {"menuLevel", st.menuLevel},
        {"selection", byPosition(r.selectionTable, "value")},
        {"runState", text(st.runState)},
        {"useTutor", st.useTutor != 0},
        {"backgroundColour", st.backgroundColour != 0},
        {"synchronisedText", st.synchronisedText != 0},
        {"maskPresentation", st.maskPresentation != 0},
        {"runMode", st.runMode},
        {"currentNode", st.currentNode},
        {"tier", st.tier},
        {"learnerReady", st.learnerReady != 0},
        {"reservedPreference", r.reservedPreference},
        {"useWeighting", st.useWeighting != 0},
        {"scoreView", st.scoreView},
        {"walkCursor", numbers(st.walkCursor)},
        {"walkDepth", st.walkDepth},
        {"indexSubject", st.indexSubject},
        {"runPattern", st.runPattern},
        {"playSound", st.playSound != 0},
        {"walkTarget", numbers(st.walkTarget)},
        {"autoOpen", st.autoOpen != 0},
        {"reservedAfterDoneCount", r.reservedAfterDoneCount},
        {"wholeCourse", st.wholeCourse != 0},
        {"previousNode", st.previousNode},
        {"changeTierMode", st.changeTierMode},
        {"passGrade", st.passGrade},
        {"carriedOver", st.carriedOver != 0},
        {"reservedMoreState", numbers(r.reservedMoreState)},
        {"utilityPlacement", numbers(r.utilityPlacement)},
        {"examSecondsLeft", st.examSecondsLeft},
        {"examQuestions", numbers(r.examQuestions)},
        {"examWeights", numbers(r.examWeights)},
        {"examResults", examResults},
        {"examPosition", r.examPosition},
        {"examBuilt", r.examBuilt != 0},
        {"scoreSum", numbers(sc.scoreSum)},
        {"weightSum", numbers(sc.weightSum)},
        {"itemsScored", numbers(sc.itemsScored)},
        {"weights", byPosition(sc.weightTable, "weight")},
        {"marks", marks},
        {"percentages", percentages},
        {"secondQuestionNext", byPosition(r.questionToggle, "value")},
        {"notepad", text(notepad)},
    };
    return QJsonDocument(json).toJson(QJsonDocument::Indented).toStdString();
}
