/*
 * Checks SearchFileCheck::check, which compares each tier's explicit keyword lists with the course
 * outline built from CourseFixture. Each mismatch is reported as a fault naming the search file,
 * the keyword and the cause. A path is four comma-separated numbers for subject area, group, topic
 * and item. A learning point that exists but belongs to another tier is reported as a warning.
 */
#include "CourseFixture.h"
#include "support/ParamNames.h"
#include "authoring/CourseSource.h"
#include "authoring/SearchFileCheck.h"
#include <gtest/gtest.h>

namespace {

CourseOutline fixtureOutline()
{
    std::vector<SourceError> errors;
    // The fixture's texts must load without errors, or the faults below could come from the
    // fixture rather than from the list.
    const auto source = CourseSource::fromTexts(CourseFixture().outline, CourseFixture().scripts, errors);
    EXPECT_TRUE(errors.empty());
    return source.outline;
}

struct ListCase {
    const char* name;
    SearchKeyword keyword;
    const char* words;   // nullptr: the index opens what the list shows
    bool warning;
};

class SearchListsAgainstTheCourse : public testing::TestWithParam<ListCase> {};

TEST_P(SearchListsAgainstTheCourse, NameTheKeywordAndPath)
{
    CourseOutline outline = fixtureOutline();
    // Point 4 is the first learning point of subject area 2; its position counts every item.
    outline.explicitSearch[1] = {GetParam().keyword};
    const auto faults = SearchFileCheck::check(outline);
    if (!GetParam().words) {
        EXPECT_TRUE(faults.empty()) << GetParam().name << ": " << faults.front().text();
        return;
    }
    ASSERT_EQ(faults.size(), 1u) << GetParam().name;
    EXPECT_EQ(faults[0].file, "search1.dat");
    EXPECT_EQ(faults[0].warning, GetParam().warning) << GetParam().name;
    EXPECT_NE(faults[0].message.find(GetParam().words), std::string::npos) << GetParam().name << ": " << faults[0].message;
    // Every message must quote the keyword it concerns.
    EXPECT_NE(faults[0].message.find("keyword \"" + GetParam().keyword.keyword + "\""), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SearchListsAgainstTheCourse,
    testing::Values(
        ListCase{"right", {"algebra", {{"Point 4", "2,1,1,1"}, {"Point 5", "2,1,1,4"}}}, nullptr, false},
        ListCase{"no topic", {"nothing", {}}, "leads to no topic", false},
        ListCase{"blanks", {"gap", {{"Point 4", "2, 1,1,1"}}}, "has blanks", false},
        ListCase{"a question's place", {"question", {{"Point 4", "2,1,1,2"}}}, "names no learning point", false},
        ListCase{"past the course", {"far", {{"Point 4", "5,1,1,1"}}}, "names no learning point", false},
        ListCase{"another title", {"title", {{"Point 5", "2,1,1,1"}}}, "names the learning point \"Point 4\", not this title",
                 false}),
    NamedAfterTheCase{});

TEST(SearchListsAgainstTheCourse, ALearningPointOfAnotherTierIsAWarning)
{
    CourseFixture fixture;
    // Restricting Point 4 to Foundation and listing it for tier 2 makes the point exist, but not
    // for that tier.
    fixture.editOutline("learning 4 : Point 4", "learning 4 F : Point 4");
    std::vector<SourceError> errors;
    CourseOutline outline = CourseSource::fromTexts(fixture.outline, fixture.scripts, errors).outline;
    outline.explicitSearch[2] = {{"algebra", {{"Point 4", "2,1,1,1"}}}};
    const auto faults = SearchFileCheck::check(outline);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_TRUE(faults[0].warning);
    EXPECT_EQ(faults[0].file, "search2.dat");
    EXPECT_NE(faults[0].message.find("not for the Intermediate tier"), std::string::npos) << faults[0].message;
}

} // namespace
