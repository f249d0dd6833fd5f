/*
 * Holds the two script languages as tables: command words with their minimum and maximum argument
 * counts, a string of known run-code letters, and a string of marker codes. learningPoint() and
 * question() each build their table once, as a function-local static, on first call. After that
 * every call returns the same object. command() does a linear search by exact word, so callers
 * must lower-case the word first. isMarker and knowsCode test whether a single character occurs in
 * the matching string.
 */
#include "authoring/ScriptLanguage.h"
#include <algorithm>

namespace {
// Commands whose maximum is kMany accept any count from their minimum up to 60 arguments.
constexpr int kMany = 60;  // the splitter's argument buffer
}

const ScriptLanguage& ScriptLanguage::learningPoint()
{
    // Each entry gives a word with its least and greatest argument count, so "circle" takes
    // exactly four, "at" exactly two and "loopprint" from one to 60. Of the two strings, the first
    // lists the run codes rendered in learning points. The second, "^Tt", lists the codes among
    // those that need no closing "#".
    static const ScriptLanguage language(Kind::LearningPoint,
                                         {
                                             {"at", 2, 2},
                                             {"atgraphic", 2, 2},
                                             {"picture", 1, 1},
                                             {"circle", 4, 4},
                                             {"markpos", 1, 1},
                                             {"gopos", 1, 1},
                                             {"loop", 1, 1},
                                             {"endloop", 0, 0},
                                             {"loopprint", 1, kMany},
                                             {"wait", 1, 1},
                                             {"waitforanimationtofinish", 0, 0},
                                             {"waitforsoundtofinish", 0, 0},
                                             {"waitforbothtofinish", 0, 0},
                                             {"prompt", 0, 0},
                                             {"keypoint", 1, kMany},
                                             {"method", 0, 0},
                                             {"definition", 0, 0},
                                             {"seealso", 1, kMany},
                                             {"hotspotbegin", 0, 0},
                                             {"hotspotend", 0, 0},
                                             {"hotspotpopup", 1, 1},
                                             {"animate", 1, kMany},
                                             {"playsoundfile", 1, 1},
                                             {"slowenginedown", 0, 0},
                                         },
                                         "iIBbUusSLl<DdHhJjKk^TtcC", "^Tt");
    return language;
}

const ScriptLanguage& ScriptLanguage::question()
{
    // Several words ("at", "picture", "loop", "markpos", "gopos" and others) also appear in the
    // learning-point table, but each language checks them against its own entry. Ranges such as
    // "hspicture" 1 to 4 or "keypointanswer" 2 to 4 allow optional trailing arguments.
    static const ScriptLanguage language(Kind::Question,
                                         {
                                             {"newpage", 0, 0},
                                             {"boxline", 3, 3},
                                             {"inputwidth", 1, 1},
                                             {"at", 2, 2},
                                             {"atgraphic", 2, 2},
                                             {"multmode", 1, 1},
                                             {"textgap", 1, 1},
                                             {"picture", 1, 1},
                                             {"specialpicture", 1, 1},
                                             {"loop", 1, 1},
                                             {"endloop", 0, 0},
                                             {"hspicture", 1, 4},
                                             {"convert", 2, 2},
                                             {"disablecalculator", 1, 1},
                                             {"question", 0, 0},
                                             {"markpos", 1, 1},
                                             {"striptrailingzeros", 1, 1},
                                             {"gopos", 1, 1},
                                             {"keypointanswer", 2, 4},
                                             {"cells", 1, 2},
                                             {"answer", 2, kMany},
                                             {"label", 1, 1},
                                             {"goto", 1, 1},
                                             {"fbmgoto", 1, 1},
                                             {"keypointfeedback", 1, 3},
                                             {"check", 1, 1},
                                             {"feedback", 1, kMany},
                                             {"feedbackc", 2, kMany},
                                             {"weightingscore", 1, 4},
                                         },
                                         "HhiIUuDdBbGgfFLl^sSVvTtpPaA[", "^Tt");
    return language;
}

const CommandSpec* ScriptLanguage::command(std::string_view lowerWord) const
{
    // The comparison is exact, so "At" finds nothing. If a word were listed twice, the first entry
    // would win.
    const auto it = std::find_if(commands_.begin(), commands_.end(), [&](const CommandSpec& c) { return lowerWord == c.word; });
    // The pointer refers into a static table, so it stays valid for as long as the program runs.
    return it == commands_.end() ? nullptr : &*it;
}

bool ScriptLanguage::isMarker(char code) const { return markers_.find(code) != std::string::npos; }

bool ScriptLanguage::knowsCode(char code) const { return codes_.find(code) != std::string::npos; }
