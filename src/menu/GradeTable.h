#pragma once
#include <array>
#include <string>

// Turns percentages into the grade labels of the learner's tier, and tells whether a mark reaches
// the learner's preferred pass grade. The bands are data: six per tier, each with an upper limit
// and the program text of its label.
class GradeTable {
public:
    static constexpr int kBands = 6;
    static constexpr int kLabelWidth = 5;
    // A maximum mark of 0 would divide by nothing; such a question is marked out of 50.
    static constexpr double kMaximumWhenZero = 50.0;

    struct Band {
        int upperLimit;  // inclusive; the lower limit is the previous band's upper limit (0 for band 1)
        int labelText;   // program text of the grade label
    };
    using Bands = std::array<Band, kBands>;

    // The bands of a tier (1 Higher, 2 Intermediate, 4 Foundation). Any other value gets the
    // Foundation bands, the tier a new learner starts with.
    static const Bands& bandsFor(int tier);

    // Rounds to a whole number with halves going to the even neighbour.
    static int roundHalfEven(double value);

    // The band (1-6) that holds a percentage: the first whose range, both ends included, contains
    // the rounded value. 0 when none does (below 0 or above 100).
    static int bandOf(int tier, double percentage);

    // The grade label of a percentage, exactly kLabelWidth characters (cut or padded with blanks);
    // empty when the percentage lies outside 0-100.
    static std::string gradeFor(int tier, double percentage);

    // Whether mark out of maximum lies in the band of the pass grade (1-5, 1 the tier's highest
    // grade) or better.
    static bool gradeFor(int tier, int passGrade, double mark, double maximum);

    // The label of a pass grade (1-5): the lowest band that reaches it. Empty outside 1-5.
    static std::string passGradeLabel(int tier, int passGrade);

    // The same for the learner of the session record.
    static std::string gradeFor(double percentage);
    static bool gradeFor(double mark, double maximum);
};
