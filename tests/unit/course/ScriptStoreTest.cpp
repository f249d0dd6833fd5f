/*
 * Tests the script file format, ScriptStore and splitScriptLine. For the format it checks paths by
 * node type and a length-counted encoding with size limits. ScriptStore is driven through the
 * shared CourseTest fixture: db loads scripts, index pages, help texts and saved walk state, and
 * env.prompter records prompts and plays queued answers. splitScriptLine splits an "@keyword args"
 * line into ScriptWords, with rules that depend on the keyword. The one-argument form fills a
 * shared scriptWords(), so each call replaces what the previous one left.
 */
#include "CourseTestSupport.h"
#include "course/ScriptFile.h"
#include "course/ScriptStore.h"
#include "course/ScriptWords.h"
#include "support/HostileFiles.h"

using ScriptStoreTest = CourseTest;

TEST(ScriptFileFormat, PathsByNodeTypeAndLookup)
{
    // Node type 3 maps to the learning folder, 2 to question and 4 to helps. The true argument
    // selects the help folder used for lookup.
    EXPECT_EQ(ScriptFile::path(3, 7), "mathdemo\\database\\learning\\ID7.txt");
    EXPECT_EQ(ScriptFile::path(2, 120), "mathdemo\\database\\question\\ID120.txt");
    EXPECT_EQ(ScriptFile::path(4, 5), "mathdemo\\database\\helps\\ID5.txt");
    EXPECT_EQ(ScriptFile::path(4, 5, true), "mathdemo\\database\\help\\ID5.txt");
}

TEST(ScriptFileFormat, CountedTextRoundTripsAndIsCheckedAgainstTheFile)
{
    const std::string script = "@say Hello\r\n\x86\x87 \xE9\r\n";
    // The script mixes bytes above 127 with CRLF to show they survive the round trip. The two-byte
    // count is written low byte first, which is why bytes[0] equals this 17-byte script's length.
    const std::string bytes = ScriptFile::encode(script);
    EXPECT_EQ(bytes.size(), script.size() + 2);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), script.size());
    EXPECT_EQ(ScriptFile::decode(bytes).text, script);
    EXPECT_TRUE(ScriptFile::decode(bytes).complete);
    // A file cut short gives what is there and never reads past it.
    const auto cut = ScriptFile::decode(bytes.substr(0, 6));
    EXPECT_EQ(cut.text, script.substr(0, 4));
    EXPECT_FALSE(cut.complete);
    EXPECT_FALSE(ScriptFile::decode("x").complete);
    // 32767 characters is the longest count accepted. With its two count bytes it makes the
    // 32769-byte file the size test names.
    EXPECT_THROW(ScriptFile::encode(std::string(32768, 'a')), std::length_error);
    EXPECT_EQ(ScriptFile::encode(std::string(32767, 'a')).size(), 32769u);
}

TEST_F(ScriptStoreTest, MissingScriptGivesItsRetryCancelPrompt)
{
    state().scriptPath = "mathdemo\\database\\learning\\ID999.txt";
    // Answering Cancel to the retry/cancel prompt makes loadScript fail and asks the program to
    // exit.
    env.prompter.queue(PromptAnswer::Cancel);
    EXPECT_FALSE(db->scripts().loadScript());
    ASSERT_EQ(env.prompter.shown.size(), 1u);
    EXPECT_EQ(env.prompter.shown[0], "T189 T197");
    EXPECT_TRUE(env.programExit.exitRequested());
}

// The longest script fits its file; a file one byte longer, or of gigabytes, is no script file and
// is refused by name without being read, and the script shown before stays.
TEST_F(ScriptStoreTest, AScriptFileLargerThanAnyScriptIsRefusedByName)
{
    const std::string relative = "mathdemo\\database\\learning\\ID999.txt";
    const auto file = env.mediaRoot() / "mathdemo" / "database" / "learning" / "ID999.txt";
    state().scriptPath = relative;
    const std::string longest(ScriptFile::kMaxLength, 'a');
    env.addMediaFile(relative, ScriptFile::encode(longest));
    ASSERT_TRUE(db->scripts().loadScript());
    EXPECT_EQ(state().currentScript, longest);
    state().currentScript = "@say the page before";
    // Each file begins with a properly encoded script, so only its size can cause the refusal.
    for (const std::uintmax_t size : {std::uintmax_t{ScriptFile::kLargestFile + 1}, HostileFiles::kFourGiB}) {
        HostileFiles::makeSparse(file, size, ScriptFile::encode("@say big"));
        env.prompter.queue(PromptAnswer::Cancel);
        EXPECT_FALSE(db->scripts().loadScript());
        EXPECT_EQ(env.prompter.shown.back(),
                  "T189 The file \"" + file.string() + "\" cannot be read: it is larger than 32769 bytes. T197");
        EXPECT_EQ(state().currentScript, "@say the page before");
    }
}

TEST_F(ScriptStoreTest, IndexScriptAndTheQuestionThatFollowsIt)
{
    // The arguments address subject 2, group 3, topic 1 and item 4, which is the learning point
    // "Gradients".
    db->scripts().setIndexAccess(2, 3, 1, 4);
    db->getIndexScript();
    EXPECT_EQ(db->scripts().lastIndexNode(), course.node("Gradients"));
    EXPECT_EQ(state().currentScript, fixtureScript(3, 107));
    EXPECT_EQ(state().indexSubject, 2);
    // getIndexQScript loads the question that follows the learning point the last getIndexScript
    // opened.
    db->getIndexQScript();
    EXPECT_EQ(state().currentScript, fixtureScript(2, 213));
    // A position that names nothing loads nothing.
    state().currentScript = "unchanged";
    // Group 9 does not exist, so neither call loads anything and the current script keeps its
    // value.
    db->scripts().setIndexAccess(2, 9, 1, 1);
    EXPECT_FALSE(db->scripts().getIndexScript());
    EXPECT_FALSE(db->scripts().getIndexQScript());
    EXPECT_EQ(state().currentScript, "unchanged");
}

TEST_F(ScriptStoreTest, AnIndexPositionOnAQuestionIsNoPageToOpen)
{
    db->scripts().setIndexAccess(2, 3, 1, 4);
    ASSERT_TRUE(db->getIndexScript());
    state().currentScript = "unchanged";
    db->scripts().setIndexAccess(2, 3, 1, 5); // the question after "Gradients"
    EXPECT_FALSE(db->getIndexScript());
    EXPECT_FALSE(db->getIndexQScript()) << "no learning point was opened to follow";
    EXPECT_EQ(state().currentScript, "unchanged");
}

TEST_F(ScriptStoreTest, HelpIsFoundIgnoringCaseAndLeavesTheScriptPathAlone)
{
    state().scriptPath = "mathdemo\\database\\learning\\ID101.txt";
    state().scriptNodeType = "3";
    // Subject and help names match regardless of case. Loading help must restore the script path
    // and node type that were current.
    EXPECT_EQ(db->scripts().getHelp("NUMBER", "fRACTIONS"), fixtureScript(4, 301));
    EXPECT_EQ(state().scriptPath, "mathdemo\\database\\learning\\ID101.txt");
    EXPECT_EQ(state().scriptNodeType, "3");
    // An unknown subject or help name returns kNoHelp without any prompt.
    EXPECT_EQ(db->scripts().getHelp("Algebra", "Fractions"), ScriptStore::kNoHelp);
    EXPECT_EQ(db->scripts().getHelp("Number", "Decimals"), ScriptStore::kNoHelp);
    EXPECT_TRUE(env.prompter.shown.empty());
}

TEST_F(ScriptStoreTest, HelpNameOfANonHelpItemTellsTheAuthor)
{
    // The name exists but is not a help item, so the author is told through a prompt as well as
    // getting kNoHelp.
    EXPECT_EQ(db->scripts().getHelp("Number", "Not help"), ScriptStore::kNoHelp);
    ASSERT_EQ(env.prompter.shown.size(), 1u);
    EXPECT_EQ(env.prompter.shown[0], "Help \"Not help\" for subject area \"Number\" is not an help identifier");
}

TEST_F(ScriptStoreTest, SavedSearchesComeBackAfterAnotherWalk)
{
    // The returned value is walked again, one level deeper, before the walk's cursor and depth are
    // saved.
    const int lp = db->getDatabaseInformation(1, 3);
    db->getDatabaseInformation(lp, 3);
    const auto cursor = state().walkCursor;
    const auto depth = state().walkDepth;
    db->saveSearches();
    db->getDatabaseInformation(1, 3);
    EXPECT_NE(state().walkCursor, cursor);
    db->restoreSearches();
    EXPECT_EQ(state().walkCursor, cursor);
    EXPECT_EQ(state().walkDepth, depth);
}

namespace {
// Arguments are numbered from 1 to count.
std::vector<std::string> argsOf(const ScriptWords& w)
{
    std::vector<std::string> out;
    for (int i = 1; i <= w.count; ++i)
        out.push_back(w.arg(i));
    return out;
}
} // namespace

TEST(SplitScriptLine, RulesByKeyword)
{
    struct Case {
        std::string line;
        std::string separator;
        std::string keyword;
        std::vector<std::string> args;
    };
    // say drops blanks inside each argument and picture keeps them. seealso takes the rest of the
    // line as one argument, and feedbackc keeps blanks around the separator. keypoint drops blanks
    // only in its first argument, and loopprint reverses the arguments. Keywords keep their case,
    // separators may be longer than one character, and empty fields are kept.
    const Case cases[] = {
        {"@wait", ",", "wait", {}},
        {"", ",", "", {}},
        {"@say a b, c d", ",", "say", {"ab", "cd"}},
        {"@picture x y.bmp,L", ",", "picture", {"x y.bmp", "L"}},
        {"@PICTURE x y.bmp,L", ",", "PICTURE", {"x y.bmp", "L"}},
        {"@seealso 2 Mixed numbers", ",", "seealso", {"2 Mixed numbers"}},
        {"@feedbackc Well done , you", ",", "feedbackc", {"Well done ", " you"}},
        {"@keypoint 1 2,Two words,three more", ",", "keypoint", {"12", "Two words", "three more"}},
        {"@loopprint 1,2,3", ",", "loopprint", {"3", "2", "1"}},
        {"@loopprint a b,c", ",", "loopprint", {"c", "a b"}},
        {"@goto ", ",", "goto", {""}},
        {"@ans 1;2;3", ";", "ans", {"1", "2", "3"}},
        {"@ans 1::2", "::", "ans", {"1", "2"}},
        {"@x a,,b,", ",", "x", {"a", "", "b", ""}},
        // The marker may itself be a blank; the keyword still runs to the next blank.
        {" say hi", ",", "say", {"hi"}},
    };
    for (const auto& c : cases) {
        // The shared scriptWords() is overwritten by each case.
        splitScriptLine(c.line, c.separator);
        EXPECT_EQ(scriptWords().keyword, c.keyword) << c.line;
        EXPECT_EQ(argsOf(scriptWords()), c.args) << c.line;
        EXPECT_FALSE(scriptWords().truncated) << c.line;
    }
}

TEST(SplitScriptLine, KeepsTheFirstSixtyArgumentsOfALongerLine)
{
    // Builds "@list 1,2,...,62", which is two more arguments than are kept.
    std::string line = "@list ";
    for (int i = 1; i <= 62; ++i)
        line += std::to_string(i) + (i < 62 ? "," : "");
    splitScriptLine(line);
    EXPECT_EQ(scriptWords().count, 60);
    EXPECT_TRUE(scriptWords().truncated);
    EXPECT_EQ(scriptWords().arg(60), "60");
    EXPECT_EQ(scriptWords().arg(61), "");
    // Exactly sixty fit without loss.
    ScriptWords words;
    // Cutting before ",61" leaves exactly 1 to 60.
    splitScriptLine(line.substr(0, line.find(",61")), ",", words);
    EXPECT_EQ(words.count, 60);
    EXPECT_FALSE(words.truncated);
    // A reversed list reverses what was kept.
    splitScriptLine("@loopprint " + line.substr(6), ",", words);
    EXPECT_EQ(words.arg(1), "60");
    EXPECT_EQ(words.arg(60), "1");
}

TEST(SplitScriptLine, ANewLineLeavesNothingOfThePreviousOne)
{
    splitScriptLine("@a 1,2,3");
    splitScriptLine("@b 9");
    EXPECT_EQ(scriptWords().count, 1);
    EXPECT_EQ(scriptWords().arg(2), "");
    // Both the accessor and the raw slot are checked, so stale text from "@a 1,2,3" cannot survive
    // in either.
    EXPECT_EQ(scriptWords().args[2], "");
}
