/*
 * Builds the sample course text in code. It has four subject areas, each with one group, one topic
 * and three learning points, and each learning point is followed by two questions. The outline
 * then adds the help branch, the key steps and the speech list, and every listed item gets a
 * script. Learning point and question numbers run on across subject areas, from 1 to 12 and from 1
 * to 24.
 */
#include "CourseFixture.h"
#include <gtest/gtest.h>

CourseFixture::CourseFixture()
{
    const char* subjects[] = {"Number", "Algebra", "Shape", "Data"};
    outline = "course : Demo\n";
    int lp = 0, q = 0;
    for (int s = 0; s < 4; ++s) {
        outline += std::string("  subject : ") + subjects[s] + "\n    group : Group " + std::to_string(s + 1) +
                   "\n      topic : Topic " + std::to_string(s + 1) + "\n";
        for (int i = 0; i < 3; ++i) {
            ++lp;
            outline += "        learning " + std::to_string(lp) + " : Point " + std::to_string(lp) + "\n";
            // Only learning point 1 gets keywords, which shifts the outline lines after it down by
            // one.
            if (lp == 1)
                outline += "          keywords : fraction, adding\n";
            scripts["learning/ID" + std::to_string(lp) + ".txt"] =
                "' point\n@at 10,10\n#BPoint#\n@keyPoint 1\nText line\n@prompt\n";
            for (int k = 0; k < 2; ++k) {
                ++q;
                outline += "        question " + std::to_string(q) + " : Question " + std::to_string(q) + "\n";
                scripts["question/ID" + std::to_string(q) + ".txt"] =
                    "@weightingscore 1, 1, 1, 1\n@inputwidth 40\nAnswer: #[n] cm\n@answer 1, 3\n@feedback 1\nRight.\n@question\n";
            }
        }
    }
    outline += "  branch : help\n    branch : LPHelps\n      help 1 : 12\n      help 2 : word\n"
               "keysteps\n  group\n    step 1 : Add the numerators\n    step 2 : Simplify\n"
               "speech\n  hello.wav : Hello there.\n";
    scripts["helps/ID1.txt"] = "101\n";
    scripts["helps/ID2.txt"] = "102\n";
    // Replaces learning point 1's generic script with one that uses the outline's sound, the help
    // word "word" and key step 2, so those references are exercised in the clean course.
    scripts["learning/ID1.txt"] = "@playSoundFile hello.wav\n@at 10,10\nA #Hword# and #K2,*#.\n@keyPoint 1\n@prompt\n";
}

void CourseFixture::editOutline(const std::string& from, const std::string& to)
{
    const auto at = outline.find(from);
    // ASSERT in a void function returns at once on failure, leaving the outline unchanged.
    ASSERT_NE(at, std::string::npos) << from;
    outline.replace(at, from.size(), to);
}
