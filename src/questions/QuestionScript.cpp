/*
 * Reads a question script held as one string through a single forward position: readLine advances
 * it and counts each line, gotoLabel reads on to a matching label, and loop ends jump it back to a
 * saved position.
 */
#include "questions/QuestionScript.h"
#include "course/Cp1252Case.h"
#include "course/ScriptWords.h"

void QuestionScript::rewind()
{
    position_ = 0;
    linesRun_ = 0;
    loops_.clear();
}

std::string QuestionScript::readLine()
{
    size_t end = position_;
    while (end < text_.size() && text_[end] != '\r' && text_[end] != '\n')
        ++end;
    std::string line = text_.substr(position_, end - position_);
    position_ = end;
    // A lone "\r" also ends a line: "a\rb" reads "a" and then "b".
    if (position_ < text_.size() && text_[position_] == '\r')
        ++position_;
    if (position_ < text_.size() && text_[position_] == '\n')
        ++position_;
    linesRun_ = static_cast<std::int16_t>(linesRun_ + 1);
    return line;
}

bool QuestionScript::gotoLabel(std::string_view name)
{
    const std::string wanted = cp1252Lower(name);
    ScriptWords words;
    while (!atEnd()) {
        const std::string line = readLine();
        if (line.empty() || line.front() != '@')
            continue;
        splitScriptLine(line, ",", words);
        if (cp1252Lower(words.keyword) == "label" && cp1252Lower(words.arg(1)) == wanted)
            return true;
    }
    return false;
}

bool QuestionScript::pushLoop(int count)
{
    if (loopDepth() >= kMaxLoopDepth)
        return false;
    // The saved position is that of the next line, so Again resumes at the first line of the body.
    loops_.push_back({position_, count});
    return true;
}

QuestionScript::LoopEnd QuestionScript::endLoop()
{
    if (loops_.empty())
        return LoopEnd::NoLoop;
    Loop& loop = loops_.back();
    // A count of 3 gives Again, Again, Done, so the body runs three times; a count of 0 or 1 gives
    // Done at once.
    if (--loop.count >= 1) {
        position_ = loop.start;
        return LoopEnd::Again;
    }
    loops_.pop_back();
    return LoopEnd::Done;
}
