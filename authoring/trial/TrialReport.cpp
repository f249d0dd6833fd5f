/*
 * Turns a question run's result into either an indented text report or an indented JSON document,
 * converting every course text through readable so program codes and line breaks come out as
 * UTF-8. The text report prints marking detail, notes, window and marks only for closed blocks and
 * stops before the score line when the question did not finish. The JSON carries every field of
 * every block whether or not it was marked. It also carries the question's score figures
 * unconditionally, leaving it to the reader to check "marked" and "finished".
 */
#include "authoring/trial/TrialReport.h"
#include "platform/graphics/DisplayText.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace {

// Only KeyStep and HotSpots get their own names; every other kind is reported as "fields".
const char* kindName(QuestionTrial::BlockShape::Kind kind)
{
    switch (kind) {
    case QuestionTrial::BlockShape::KeyStep:
        return "key step";
    case QuestionTrial::BlockShape::HotSpots:
        return "hot spots";
    default:
        return "fields";
    }
}

// Used for every course text placed in the JSON, so both outputs show the same characters.
QString q(const std::string& bytes) { return QString::fromStdString(TrialReport::readable(bytes)); }

std::string number(double value)
{
    char text[32];
    // %g drops trailing zeros, so a mark of 3.0 prints as "3" and 2.5 as "2.5".
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Continuation lines of a multi-line text start under its first line.
std::string indented(const std::string& text, std::size_t by)
{
    std::string out;
    for (char c : text) {
        out += c;
        // Each line break is followed by `by` spaces, so "a\nb" indented by 2 becomes "a\n  b"; a
        // trailing break also gets the spaces.
        if (c == '\n')
            out += std::string(by, ' ');
    }
    return out;
}

std::string quoted(const std::string& bytes) { return "\"" + TrialReport::readable(bytes) + "\""; }

} // namespace

namespace TrialReport {

std::string readable(const std::string& bytes)
{
    std::string text = DisplayText::toUnicode(bytes).toStdString();
    // A CR before LF is erased, and the index then rests on the LF, which is kept; a lone CR
    // becomes LF, so "a\r\nb\rc" gives "a\nb\nc".
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            text.erase(i, 1);
        else if (text[i] == '\r')
            text[i] = '\n';
    }
    return text;
}

std::string text(const QuestionTrial::Result& result)
{
    std::string out;
    for (const auto& block : result.blocks) {
        out += "block " + std::to_string(block.shape.number) + " (page " + std::to_string(block.shape.page) + ", " +
               kindName(block.shape.kind) + ")\n";
        for (const auto& f : block.fields) {
            out += "  ";
            // A field numbered 0 or below is shown by its type alone.
            out += f.number > 0 ? "field " + std::to_string(f.number) + " " + f.type : f.type;
            if (!f.typed.empty())
                out += ": holds " + quoted(f.typed);
            // What the field was judged as, and how it showed, exists only once the block was
            // closed.
            if (block.closed) {
                out += ", judged as " + quoted(f.entered);
                if (!f.unit.empty())
                    out += " with unit " + quoted(f.unit);
                if (!f.shown.empty())
                    out += ", shows " + quoted(f.shown);
                if (!f.colour.empty())
                    out += ", " + f.colour;
            }
            out += "\n";
        }
        // An unmarked block gets this one line instead of its notes, window and marks.
        if (!block.closed) {
            out += "  (not marked: the question did not go on to show this block's result)\n";
            continue;
        }
        for (const auto& note : block.notes)
            out += "  note: " + indented(readable(note), 8) + "\n";
        if (block.window == "none")
            out += "  window: none\n";
        else
            out += "  window " + block.window + ": " + indented(readable(block.windowText), 11 + block.window.size()) + "\n";
        out += "  marks " + number(block.marks) + "\n";
    }
    for (const auto& m : result.messages)
        out += "message box: " + readable(m) + "\n";
    for (const auto& p : result.problems)
        out += "entry problem: " + readable(p) + "\n";
    // An unfinished question has no score line; the messages and problems above are still printed.
    if (!result.finished) {
        out += "question: not finished (no entries for the block that waits)\n";
        return out;
    }
    out += "question: score " + number(result.score) + " of " + number(result.weightScore) + ", penalty step " +
           std::to_string(result.penaltyStep) + ", tier weight " + std::to_string(result.tierWeight) + ", " +
           (result.passes ? "passes" : "does not pass") + " (pass grade " + std::to_string(result.passGrade) + ")\n";
    return out;
}

std::string json(const QuestionTrial::Result& result)
{
    QJsonArray blocks;
    for (const auto& block : result.blocks) {
        QJsonArray fields;
        for (const auto& f : block.fields) {
            QJsonObject field;
            // As in the text report, a field numbered 0 or below has no "field" key.
            if (f.number > 0)
                field["field"] = f.number;
            field["type"] = QString::fromStdString(f.type);
            field["entry"] = q(f.entry);
            field["typed"] = q(f.typed);
            field["entered"] = q(f.entered);
            field["unit"] = q(f.unit);
            field["shown"] = q(f.shown);
            field["colour"] = QString::fromStdString(f.colour);
            fields.append(field);
        }
        QJsonArray notes;
        for (const auto& n : block.notes)
            notes.append(q(n));
        QJsonObject b;
        b["block"] = block.shape.number;
        b["page"] = block.shape.page;
        b["kind"] = kindName(block.shape.kind);
        b["fields"] = fields;
        // Unlike the text report, notes, window and marks are written even when "marked" is false.
        b["marked"] = block.closed;
        b["notes"] = notes;
        b["window"] = QString::fromStdString(block.window);
        b["windowText"] = q(block.windowText);
        b["marks"] = block.marks;
        blocks.append(b);
    }
    QJsonArray messages;
    for (const auto& m : result.messages)
        messages.append(q(m));
    QJsonArray problems;
    for (const auto& p : result.problems)
        problems.append(q(p));
    QJsonObject question;
    question["finished"] = result.finished;
    question["score"] = result.score;
    question["penaltyStep"] = result.penaltyStep;
    question["weightScore"] = result.weightScore;
    question["tierWeight"] = result.tierWeight;
    question["passGrade"] = result.passGrade;
    question["passes"] = result.passes;
    QJsonObject root;
    root["blocks"] = blocks;
    root["question"] = question;
    root["messages"] = messages;
    root["problems"] = problems;
    return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

}
