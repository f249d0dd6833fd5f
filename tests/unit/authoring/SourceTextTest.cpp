/*
 * Tests SourceText, which converts between the course's byte strings and a readable UTF-8 spelling
 * with brace escapes. toCourse takes the readable text and a flag for whether line breaks are
 * allowed. It returns the bytes and a list of faults, each carrying line, column and message;
 * toReadable goes the other way. The tables pin both the accepted spellings and the faults. A
 * round trip over all 256 byte values checks that toReadable gives text that toCourse turns back
 * into the same bytes.
 */
#include "authoring/SourceText.h"
#include <gtest/gtest.h>

namespace {

// Builds a string from byte values so expected course text can be written as numbers.
std::string bytes(std::initializer_list<int> codes)
{
    std::string out;
    for (int c : codes)
        out.push_back(static_cast<char>(c));
    return out;
}

struct EscapeCase {
    const char* readable;
    std::string course;
};

class EscapeTable : public testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeTable, BecomeTheProgramsCodes)
{
    // true allows line breaks, which the CRLF case needs.
    const auto r = SourceText::toCourse(GetParam().readable, true);
    ASSERT_TRUE(r.ok()) << r.faults.front().message;
    EXPECT_EQ(r.bytes, GetParam().course);
}

// A superscript of several characters, such as {^-12}, gives one code per character. {#n} writes
// byte n directly, {{ stands for a literal brace, a lone } passes unchanged and each LF becomes
// CRLF.
INSTANTIATE_TEST_SUITE_P(
    Table, EscapeTable,
    testing::Values(EscapeCase{"cm{^2}", "cm" + bytes({136})}, EscapeCase{"10{^-12}", "10" + bytes({187, 135, 136})},
                    EscapeCase{"3{/}4", "3" + bytes({192}) + "4"}, EscapeCase{"1.5{gap}{gap}12", "1.5" + bytes({190, 190}) + "12"},
                    EscapeCase{"x {<=} 3 {>=} y", "x " + bytes({126}) + " 3 " + bytes({128}) + " y"},
                    EscapeCase{"{prop}{approx}{root}", bytes({129, 131, 178})},
                    EscapeCase{"{A}{P}{Q}{R}{Z}", bytes({147, 162, 163, 165, 173})},
                    EscapeCase{"{times}{div}{+-}{pound}", bytes({215, 247, 177, 163})},
                    EscapeCase{"£3 × 2", bytes({163}) + "3 " + bytes({215}) + " 2"},
                    // Typed superscripts and relations mean the program's codes, never a radical.
                    EscapeCase{"cm² m³ x¹ y⁻⁴", "cm" + bytes({136}) + " m" + bytes({137}) + " x" + bytes({135}) + " y" +
                                                    bytes({187, 138})},
                    EscapeCase{"≤≥≈∝√", bytes({126, 128, 131, 129, 178})}, EscapeCase{"{#0}{#255}", bytes({0, 255})},
                    EscapeCase{"{{B}", "{B}"}, EscapeCase{"a}b", "a}b"}, EscapeCase{"one\ntwo\r\n", "one\r\ntwo\r\n"},
                    EscapeCase{"caf\xC3\xA9", "caf" + bytes({233})}));

struct FaultCase {
    const char* readable;
    int line;
    int column;
    const char* words;
};

class EscapeFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(EscapeFaults, NameTheirLineAndColumn)
{
    const auto r = SourceText::toCourse(GetParam().readable, true);
    ASSERT_EQ(r.faults.size(), 1u);
    EXPECT_EQ(r.faults[0].line, GetParam().line);
    EXPECT_EQ(r.faults[0].column, GetParam().column);
    EXPECT_NE(r.faults[0].message.find(GetParam().words), std::string::npos) << r.faults[0].message;
}

// Lines and columns count from 1, and the column is that of the opening brace or of the offending
// character. An escape left open at a line break is reported where it began.
INSTANTIATE_TEST_SUITE_P(Table, EscapeFaults,
                         testing::Values(FaultCase{"ok\nab{nope}", 2, 3, "unknown escape {nope}"},
                                         FaultCase{"x{^2a}", 1, 2, "superscript"}, FaultCase{"{^}", 1, 1, "no digits"},
                                         FaultCase{"{#256}", 1, 1, "0 to 255"}, FaultCase{"a\nb\n{open", 3, 1, "closing"},
                                         FaultCase{"a{\nb}", 1, 2, "closing"}, FaultCase{"\xE2\x86\x92", 1, 1, "U+2192"},
                                         FaultCase{"a\xFF", 1, 2, "UTF-8"}, FaultCase{"a\rb", 1, 2, "carriage return"},
                                         FaultCase{"\xC2\x81", 1, 1, "control"}));

TEST(SourceText, LineBreaksAreRefusedInOneLineTexts)
{
    // false serves one-line texts, where a newline is a fault rather than becoming CRLF.
    const auto r = SourceText::toCourse("cap\ntion", false);
    ASSERT_EQ(r.faults.size(), 1u);
    EXPECT_NE(r.faults[0].message.find("line break"), std::string::npos);
}

TEST(SourceText, EveryByteComesBackThroughItsReadableSpelling)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    for (const bool multiLine : {true, false}) {
        // The text holds lone CR and LF bytes as well as CRLF. toCourse turns LF into CRLF and
        // refuses a lone CR, so toReadable must spell each of them in a way that rebuilds it
        // exactly.
        const std::string text = all + "\r\nnext\r" + all + "\n\r\n";
        const auto back = SourceText::toCourse(SourceText::toReadable(text, multiLine), multiLine);
        ASSERT_TRUE(back.ok()) << back.faults.front().message;
        EXPECT_EQ(back.bytes, text);
    }
}

TEST(SourceText, ReadableSpellingUsesEscapesAndLineBreaks)
{
    // A run of superscript codes is merged into one escape, {^2-3}, and CRLF becomes a plain
    // newline.
    EXPECT_EQ(SourceText::toReadable("x" + bytes({136, 187, 137}) + " 3" + bytes({192}) + "4 {\r\n" + bytes({163}), true),
              "x{^2-3} 3{/}4 {{\n£");
}

TEST(SourceText, WhitespaceEndingALineSurvivesAnEditorThatTrims)
{
    // Only the last blank or tab before a line end or the text's end is escaped; earlier blanks
    // are kept as they are.
    EXPECT_EQ(SourceText::toReadable("a  \r\nb\t", true), "a {#32}\nb{#9}");
    EXPECT_EQ(SourceText::toReadable("caption ", false), "caption{#32}");
}

} // namespace
