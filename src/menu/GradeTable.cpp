/*
 * Maps percentages to grade bands for each tier. bandOf rounds half-even, then walks the tier's
 * six bands in order, and the label and pass checks read the band it returns.
 */
#include "menu/GradeTable.h"
#include "core/ProgramText.h"
#include "core/SessionState.h"
#include <cmath>

namespace {
// Band 2 of the Foundation tier has an upper limit below band 1's, so it can never be chosen:
// that tier has four grades above the lowest label, the others five.
constexpr GradeTable::Bands kHigher{{{30, 49}, {40, 96}, {50, 95}, {60, 94}, {80, 93}, {100, 92}}};
constexpr GradeTable::Bands kIntermediate{{{30, 49}, {40, 98}, {50, 97}, {60, 96}, {80, 95}, {100, 94}}};
constexpr GradeTable::Bands kFoundation{{{30, 49}, {0, 49}, {50, 99}, {60, 98}, {80, 97}, {100, 96}}};
} // namespace

const GradeTable::Bands& GradeTable::bandsFor(int tier)
{
    switch (tier) {
    case 1:
        return kHigher;
    case 2:
        return kIntermediate;
    default:
        return kFoundation;
    }
}

int GradeTable::roundHalfEven(double value)
{
    const double lower = std::floor(value);
    const double fraction = value - lower;
    double rounded = lower;
    // Halves go to the even neighbour: 30.5 stays 30 because the floor is even, 31.5 becomes 32,
    // and -0.5 becomes 0 because fmod(-1, 2) is -1.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) != 0.0))
        rounded = lower + 1.0;
    return static_cast<int>(rounded);
}

int GradeTable::bandOf(int tier, double percentage)
{
    // Non-finite and far-out values are refused before rounding; values just outside 0-100, such
    // as 100.5, can still round into that range.
    if (!std::isfinite(percentage) || percentage < -1.0 || percentage > 101.0)
        return 0;
    const int value = roundHalfEven(percentage);
    const Bands& bands = bandsFor(tier);
    int lower = 0;
    for (int i = 0; i < kBands; ++i) {
        const int upper = bands[static_cast<std::size_t>(i)].upperLimit;
        // The first band whose range holds the value wins, so a shared limit belongs to the lower
        // band: in the Higher tier, 30 is band 1 and 31-40 is band 2.
        if (value >= lower && value <= upper)
            return i + 1;
        lower = upper;
    }
    return 0;
}

std::string GradeTable::gradeFor(int tier, double percentage)
{
    const int band = bandOf(tier, percentage);
    if (band == 0)
        return {};
    std::string label = getText(bandsFor(tier)[static_cast<std::size_t>(band - 1)].labelText);
    label.resize(kLabelWidth, ' ');
    return label;
}

bool GradeTable::gradeFor(int tier, int passGrade, double mark, double maximum)
{
    if (maximum == 0)
        maximum = kMaximumWhenZero;
    const int band = bandOf(tier, 100.0 * mark / maximum);
    // Pass grade 1 needs band 6 and pass grade 5 needs band 2 or better. A mark of 30 out of 40 is
    // 75%, which is band 5 in every tier, so it passes grades 2 to 5.
    return band != 0 && band >= 7 - passGrade;
}

std::string GradeTable::passGradeLabel(int tier, int passGrade)
{
    if (passGrade < 1 || passGrade > kBands - 1)
        return {};
    // This is the minimum band that the pass check requires, 7 minus the grade.
    const int band = kBands + 1 - passGrade;
    std::string label = getText(bandsFor(tier)[static_cast<std::size_t>(band - 1)].labelText);
    label.resize(kLabelWidth, ' ');
    return label;
}

std::string GradeTable::gradeFor(double percentage) { return gradeFor(session().tier, percentage); }

bool GradeTable::gradeFor(double mark, double maximum)
{
    return gradeFor(session().tier, session().passGrade, mark, maximum);
}
