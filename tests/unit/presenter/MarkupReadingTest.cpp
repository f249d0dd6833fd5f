/*
 * Checks MarkupReading, which turns markup into the text a reader sees. plain drops codes and
 * their closing '#', and read splits text into pieces, giving each owner run a piece of its own.
 */
#include "presenter/MarkupReading.h"
#include <gtest/gtest.h>

namespace {
struct Case {
    const char* markup;
    const char* reads;
};

// Only key step 3 has a title, so "#K3,*#" reads as that title and any other step reads empty.
std::string titleOf(int n) { return n == 3 ? "Cancel the common factor" : std::string(); }
} // namespace

TEST(MarkupReading, LearningPointTextReadsAsItIsDrawn)
{
    const Case cases[] = {
        {"plain words", "plain words"},
        {"#BBold# and #Iitalic#", "Bold and italic"},
        {"a line that stays open;", "a line that stays open"},
        {"see #JxFractions# now", "see Fractions now"},        // the subject letter is not drawn
        {"#K3,*#", "Cancel the common factor"},                // "*" asks for the key step's title
        {"#K3,own words#", "own words"},
        {"#Hhelp#", "help"},
        {"#Bno end", ""},                                        // drawing stops at a missing "#"
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(MarkupReading::plain(c.markup, MarkupCodeSet::learningPoint(), titleOf), c.reads);
    }
}

TEST(MarkupReading, OwnersRunsArePiecesOfTheirOwn)
{
    // A "#[" run ends at its ']' and a "#p" run ends at its '#'.
    const auto pieces = MarkupReading::read("Area = #[n] cm and #p12#", MarkupCodeSet::question());
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[0].bytes, "Area = ");
    EXPECT_EQ(pieces[1].ownerCode, '[');
    EXPECT_EQ(pieces[1].bytes, "n");
    EXPECT_EQ(pieces[2].bytes, " cm and ");
    EXPECT_EQ(pieces[3].ownerCode, 'p');
    EXPECT_EQ(pieces[3].bytes, "12");
    // plain leaves owner runs out altogether, so the spaces on both sides of "#[n]" remain.
    EXPECT_EQ(MarkupReading::plain("Area = #[n] cm", MarkupCodeSet::question()), "Area =  cm");
}
