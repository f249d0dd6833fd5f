/*
 * Builds a learner file from a record and session state set to known values, turns it into JSON
 * with LearnerJson::show and checks the result field by field. A second test feeds plain text and
 * expects show to fail with a reason. learnerFile sets each value so that it can be found again in
 * the JSON. The flat score tables come out as lists of objects naming their mode and their s, g, t
 * and o positions, and here those lists hold just the entries set below.
 */
#include "authoring/LearnerJson.h"
#include "core/SessionState.h"
#include "course/LearnerFile.h"
#include "course/LearnerRecord.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A learner part-way through: marks in both modes, a topic percentage, an exam with one question
// not answered, a second question due and a note.
std::string learnerFile()
{
    // The profile is made before the fields are set, so it cannot overwrite the values set below.
    auto record = std::make_unique<LearnerRecord>();
    SessionState state;
    record->newUserProfile(state);
    state.tier = 2;
    state.learnerReady = kTrue;
    state.runState = "LP";
    state.walkCursor = {1, 2, 1, 3, 1};
    // The marks table holds two floats per item, mode first, at item index s + 5*g + 35*t + 280*o.
    // Here s=2, g=1, t=3, o=1 gives 2 + 5 + 105 + 280 = 392, so slot 784. The stored value sits
    // one above the shown mark: 3.0 comes out as 2 and 1.5 as 0.5.
    record->scores.scoreTableMarks[0 + 2 * (2 + 5 * 1 + 35 * 3 + 280 * 1)] = 3.0f;   // mode 1, (2,1,3,1): mark 2
    record->scores.scoreTableMarks[1 + 2 * (2 + 5 * 1 + 35 * 3 + 280 * 1)] = 1.5f;   // mode 2: mark 0.5
    // weightTable uses the same item index without the mode, and its value is shown unchanged as
    // weight 4 on the mode 1 entry.
    record->scores.weightTable[2 + 5 * 1 + 35 * 3 + 280 * 1] = 4;
    // Percentages are kept per topic at index mode + 2*s + 10*g + 80*t, here 0 + 4 + 10 + 240 =
    // 254. The stored 51 is shown as 50.
    record->scores.percentTable[0 + 2 * 2 + 10 * 1 + 80 * 3] = 51;                   // mode 1, (2,1,3): 50 %
    record->scores.doneCounts[0 + 2 * 2 + 10 * 1 + 80 * 3] = 1;
    // Every exam result starts at 255, which the JSON shows as null; only the first gets a real
    // score.
    record->examResults.fill(255.0f);
    record->examResults[0] = 75.0f;
    record->examQuestions[0] = 31;
    // The toggle uses the marks table's item index without the mode, and the JSON lists it as one
    // object whose t is 3.
    record->questionToggle[2 + 5 * 1 + 35 * 3 + 280 * 1] = 1;
    record->notepadText = "x\x88";   // x with a superscript 2
    return writeLearnerFile(*record, state);
}

TEST(LearnerJson, TheWholeRecordIsOneObjectWithTablesByPosition)
{
    std::string why;
    // show returns an empty optional and fills why on failure, so the reason is printed if the
    // assert fails.
    const auto json = LearnerJson::show(learnerFile(), why);
    ASSERT_TRUE(json) << why;
    QJsonParseError error;
    // The output must parse as a JSON object; the error check catches text that is not JSON at
    // all.
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(*json), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << *json;

    // Every field of the file, in the file's names.
    for (const char* field :
         {"version", "signature", "menuPath", "menuLevel", "selection", "runState", "useTutor", "backgroundColour",
          "synchronisedText", "maskPresentation", "runMode", "currentNode", "tier", "learnerReady", "reservedPreference",
          "useWeighting", "scoreView", "walkCursor", "walkDepth", "indexSubject", "runPattern", "playSound", "walkTarget",
          "autoOpen", "reservedAfterDoneCount", "wholeCourse", "previousNode", "changeTierMode", "passGrade", "carriedOver",
          "reservedMoreState", "utilityPlacement", "examSecondsLeft", "examQuestions", "examWeights", "examResults",
          "examPosition", "examBuilt", "scoreSum", "weightSum", "itemsScored", "weights", "marks", "percentages",
          "secondQuestionNext", "notepad"})
        EXPECT_TRUE(o.contains(field)) << field;

    EXPECT_EQ(o["version"].toString(), "V.1.02");
    EXPECT_EQ(o["tier"].toInt(), 2);
    EXPECT_TRUE(o["learnerReady"].toBool());
    EXPECT_EQ(o["runState"].toString(), "LP");
    EXPECT_EQ(o["walkCursor"].toArray(), QJsonArray({1, 2, 1, 3, 1}));
    EXPECT_EQ(o["utilityPlacement"].toArray().size(), 27);
    EXPECT_EQ(o["examQuestions"].toArray()[0].toInt(), 31);
    EXPECT_EQ(o["examResults"].toArray()[0].toDouble(), 75.0);
    EXPECT_TRUE(o["examResults"].toArray()[1].isNull()) << "a question not answered";
    EXPECT_EQ(o["notepad"].toString(), "x{^2}");

    // Marks are listed per mode: one object for mode 1 and one for mode 2, each carrying the
    // item's position, its shown mark and its weight.
    const QJsonArray marks = o["marks"].toArray();
    ASSERT_EQ(marks.size(), 2);
    const QJsonObject training = marks[0].toObject();
    EXPECT_EQ(training["mode"].toInt(), 1);
    EXPECT_EQ(training["s"].toInt(), 2);
    EXPECT_EQ(training["g"].toInt(), 1);
    EXPECT_EQ(training["t"].toInt(), 3);
    EXPECT_EQ(training["o"].toInt(), 1);
    EXPECT_EQ(training["mark"].toDouble(), 2.0);
    EXPECT_EQ(training["weight"].toInt(), 4);
    EXPECT_EQ(marks[1].toObject()["mode"].toInt(), 2);
    EXPECT_EQ(marks[1].toObject()["mark"].toDouble(), 0.5);

    const QJsonArray percentages = o["percentages"].toArray();
    ASSERT_EQ(percentages.size(), 1);
    const QJsonObject topic = percentages[0].toObject();
    EXPECT_EQ(topic["mode"].toInt(), 1);
    EXPECT_EQ(topic["s"].toInt(), 2);
    EXPECT_EQ(topic["g"].toInt(), 1);
    EXPECT_EQ(topic["t"].toInt(), 3);
    EXPECT_EQ(topic["percent"].toInt(), 50);
    EXPECT_EQ(topic["done"].toInt(), 1);

    const QJsonArray toggles = o["secondQuestionNext"].toArray();
    ASSERT_EQ(toggles.size(), 1);
    EXPECT_EQ(toggles[0].toObject()["t"].toInt(), 3);
}

TEST(LearnerJson, AFileOfAnotherProgramIsExplained)
{
    std::string why;
    // Plain text lacks the file's signature, and the reason must say so.
    EXPECT_FALSE(LearnerJson::show("not a learner file", why));
    EXPECT_NE(why.find("signature"), std::string::npos);
}

} // namespace
