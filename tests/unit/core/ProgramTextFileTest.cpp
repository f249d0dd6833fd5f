// Rules the shipped program.txt must keep. The file is edited by hand (and translated), so these
// catch the slips that would otherwise only show as a broken caption or a lost drag icon at run time.
#include "core/ProgramText.h"
#include "platform/MediaStore.h"
#include "support/TestEnvironment.h"
#include <gtest/gtest.h>
#include <cctype>
#include <filesystem>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace {

std::filesystem::path shippedFile()
{
    return std::filesystem::path(QV_SOURCE_DIR) / "resources" / "program.txt";
}

class ShippedProgramText : public ::testing::Test {
protected:
    void SetUp() override { env.useShippedProgramTexts(); }
    TestEnvironment env;
};

// Bytes that the display font draws as something other than their code-page character: number
// superscripts and signs, the algebra letters, the relation signs and the radical.
bool isDisplayCode(unsigned char c)
{
    return c == 126 || (c >= 128 && c <= 143) || (c >= 147 && c <= 173) || c == 178 || c == 187
        || c == 190 || c == 192;
}

// The units palette: per unit, the code its node key must form (marker + symbol text).
const std::vector<std::string>& unitCodes()
{
    static const std::vector<std::string> codes = {
        ">mm", ">cm", ">m", ">km",
        ">mm\x88", ">cm\x88", ">m\x88", ">km\x88",
        ">mm\x89", ">cm\x89", ">m\x89", ">ml", ">cl", ">ltrs",
        ">mg", ">g", ">kg", ">t",
        ">sec", ">min", ">hrs", ">days", ">wks", ">mths", ">yrs",
        ">m/s", ">km/h", ">m/s\x88",
        "<\xa3", ">p"};
    return codes;
}
constexpr int kFirstUnitSymbol = 206;

bool isUnitSymbol(int n)
{
    return n >= kFirstUnitSymbol && n < kFirstUnitSymbol + 60 && (n - kFirstUnitSymbol) % 2 == 0;
}

// The access key of a caption that carries its own "&", or 0 when it has none or several.
char accessKeyOf(const std::string& caption)
{
    char key = 0;
    int marks = 0;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        ++marks;
        if (i + 1 < caption.size() && std::isalnum(static_cast<unsigned char>(caption[i + 1])))
            key = static_cast<char>(std::tolower(static_cast<unsigned char>(caption[i + 1])));
    }
    return marks == 1 ? key : 0;
}

} // namespace

TEST(ProgramTextFile, ExactlyThreeHundredCrLfLinesAndNothingAfter)
{
    const auto bytes = readWholeFile(shippedFile(), ProgramText::kLargestFile);
    ASSERT_TRUE(bytes.has_value());
    ASSERT_GE(bytes->size(), 2u);
    EXPECT_EQ(bytes->substr(bytes->size() - 2), "\r\n") << "text after the last line break is lost";
    int lines = 0;
    for (size_t i = 0; i < bytes->size(); ++i) {
        const char c = (*bytes)[i];
        if (c == '\r') {
            ASSERT_TRUE(i + 1 < bytes->size() && (*bytes)[i + 1] == '\n') << "lone CR at byte " << i;
            ++lines;
            ++i;
        } else {
            ASSERT_NE(c, '\n') << "LF without CR at byte " << i << ", after line " << lines;
        }
    }
    EXPECT_EQ(lines, ProgramText::kCount);
}

TEST_F(ShippedProgramText, TextsAreCleanSingleLines)
{
    for (int n = 1; n <= ProgramText::kCount; ++n) {
        const std::string& text = getText(n);
        ASSERT_FALSE(text.empty()) << "program text " << n;
        // Texts are joined to others with a blank; the blank must not double up.
        EXPECT_NE(text.front(), ' ') << "program text " << n;
        EXPECT_NE(text.back(), ' ') << "program text " << n;
        for (unsigned char c : text) {
            EXPECT_GE(c, 0x20) << "control character in program text " << n;
            // A special code outside a unit symbol would be drawn as a superscript or letter.
            if (!isUnitSymbol(n)) {
                EXPECT_FALSE(isDisplayCode(c)) << "code " << int(c) << " in program text " << n;
            }
        }
    }
}

TEST_F(ShippedProgramText, GradeLabelsFitTheirFiveCharacterSlot)
{
    std::set<std::string> seen;
    for (int n : {49, 92, 93, 94, 95, 96, 97, 98, 99}) {
        const std::string& label = getText(n);
        EXPECT_FALSE(label.empty()) << "program text " << n;
        EXPECT_LE(label.size(), 5u) << "program text " << n << " \"" << label << "\" would be cut";
        EXPECT_TRUE(seen.insert(label).second) << "two grades share the label " << label;
    }
}

TEST_F(ShippedProgramText, CaptionsTheCodeGivesAnAccessKeyHaveNoneOfTheirOwn)
{
    // Utilities entries and context-menu entries get "&" in front; a second mark would break the
    // key, and the first character becomes the key, so it has to be a letter.
    for (int n : {13, 14, 15, 16, 17, 18, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34}) {
        const std::string& caption = getText(n);
        EXPECT_EQ(caption.find('&'), std::string::npos) << "program text " << n;
        EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(caption.front()))) << "program text " << n;
    }
}

TEST_F(ShippedProgramText, WindowCaptionsShowNoAccessKeyMarks)
{
    // Window titles, button captions compared by the code and composed captions show "&" as is.
    for (int n : {13, 14, 15, 16, 17, 18, 24, 41, 46, 53, 58, 61, 63, 64, 68, 69, 70, 82, 136, 137,
                  158, 159, 160, 161, 162, 171, 172, 173})
        EXPECT_EQ(getText(n).find('&'), std::string::npos) << "program text " << n;
}

TEST_F(ShippedProgramText, EveryMenuHasDistinctAccessKeys)
{
    struct Menu {
        const char* name;
        std::vector<int> own;       // captions that carry their own "&"
        std::vector<int> prefixed;  // captions the code prefixes with "&" (key = first letter)
    };
    const std::vector<Menu> menus = {
        {"menu bar", {1, 10, 12, 19, 22}, {}},
        {"File", {2, 3, 4, 5, 6, 7, 8, 9}, {}},
        {"Menu", {11}, {}},
        {"Utilities", {}, {13, 14, 15, 16, 17, 18}},
        {"Progress", {20, 21}, {}},
        {"Help", {23}, {}},
        {"check-box menu", {35, 36, 37, 38, 39}, {34}},
        {"notepad menu bar", {1, 157}, {}},
        {"notepad File", {2, 7, 9}, {}},
        {"equation editor symbols", {110, 120, 121, 122}, {34}},
    };
    for (const Menu& menu : menus) {
        std::set<char> keys;
        for (int n : menu.own) {
            const char key = accessKeyOf(getText(n));
            EXPECT_NE(key, 0) << menu.name << ": program text " << n << " needs exactly one access key";
            if (key != 0) {
                EXPECT_TRUE(keys.insert(key).second) << menu.name << ": key '" << key << "' twice";
            }
        }
        for (int n : menu.prefixed) {
            const char key = accessKeyOf("&" + getText(n));
            ASSERT_NE(key, 0) << menu.name << ": program text " << n;
            EXPECT_TRUE(keys.insert(key).second) << menu.name << ": key '" << key << "' twice";
        }
    }
}

TEST_F(ShippedProgramText, UnitSymbolsAreTheUnitCodesWithoutTheirMarker)
{
    std::set<std::string> captions;
    for (size_t i = 0; i < unitCodes().size(); ++i) {
        const int symbol = kFirstUnitSymbol + 2 * static_cast<int>(i);
        const std::string& code = unitCodes()[i];
        // The node key (marker + symbol) picks the drag icon and the help item.
        EXPECT_EQ(getText(symbol), code.substr(1)) << "program text " << symbol;
        const std::string& caption = getText(symbol + 1);
        EXPECT_NE(caption.front(), '<') << "program text " << symbol + 1;
        EXPECT_NE(caption.front(), '>') << "program text " << symbol + 1;
        EXPECT_TRUE(captions.insert(caption).second) << "unit caption " << caption << " twice";
    }
}

TEST_F(ShippedProgramText, UnitGroupCaptionsAreDistinct)
{
    // Help for a group is looked up by its caption, so two groups may not share one.
    std::set<std::string> groups;
    for (int n : {83, 85, 201, 202, 203, 204, 205})
        EXPECT_TRUE(groups.insert(getText(n)).second) << "program text " << n;
}

TEST_F(ShippedProgramText, IndexActionButtonCaptionsAreOpenAndClose)
{
    // The index's action button decides what to do by reading its own caption.
    EXPECT_EQ(getText(68), "Open");
    EXPECT_EQ(getText(69), "Close");
    EXPECT_NE(getText(82), "Open");
    EXPECT_NE(getText(82), "Close");
}

TEST_F(ShippedProgramText, ExamProgressLinesHoldOneCountPlaceholder)
{
    for (int n : {175, 176}) {
        const std::string& text = getText(n);
        const size_t hash = text.find('#');
        ASSERT_NE(hash, std::string::npos) << "program text " << n;
        EXPECT_EQ(text.find('#', hash + 1), std::string::npos) << "program text " << n;
    }
}

TEST_F(ShippedProgramText, RetryPromptHalvesAreWholeSentences)
{
    // Each prompt is one of these, a blank and the common advice (197); the index puts the
    // advice first, so every half has to stand as a sentence of its own.
    for (int n : {183, 184, 185, 188, 189, 197, 198, 199}) {
        const std::string& text = getText(n);
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(text.front()))) << "program text " << n;
        EXPECT_EQ(text.back(), '.') << "program text " << n;
    }
}

TEST_F(ShippedProgramText, TextsFollowedByTheProductNameLeadIntoIt)
{
    // "<200> Quorvanta", "<24> Quorvanta", "<143> Quorvanta <145>", "<153> Quorvanta<155>".
    for (int n : {24, 143, 153, 200})
        EXPECT_FALSE(std::ispunct(static_cast<unsigned char>(getText(n).back()))) << "program text " << n;
    // 155 follows the product name with no blank in between.
    EXPECT_FALSE(std::isalnum(static_cast<unsigned char>(getText(155).front())));
}
