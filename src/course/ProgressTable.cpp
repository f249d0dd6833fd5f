/*
 * Counts the learning points of each topic by scanning the catalogue, adding each one to the
 * topic's, group's and subject area's entries. It then turns the score table's done counts into
 * percentages over those counts. The counts are built on first use and kept until
 * CreateTrueMax(true). pq_setLevel starts a cursor that pq_getProgress reads and pq_next moves.
 * bars drives it over the whole course and then the four subject areas.
 */
#include "course/ProgressTable.h"
#include "course/CourseCatalogue.h"
#include "course/ScoreTable.h"
#include "core/SessionState.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
// For example, (2, 3, 4) is 2 + 15 + 140 = 157; g runs to 6 and t to 7 within the 280 entries.
std::size_t at(int s, int g, int t) { return static_cast<std::size_t>(s + 5 * g + 35 * t); }
bool inRange(int s, int g, int t) { return s >= 0 && s <= 4 && g >= 0 && g <= 6 && t >= 0 && t <= 7; }

// The percentage the way the program has always printed a number: up to 15 significant digits,
// no trailing zeros.
std::string numberText(double v)
{
    char buffer[32];
    // For example, a third of 100 prints as 33.3333333333333, and 37.5 stays 37.5.
    std::snprintf(buffer, sizeof buffer, "%.15g", v);
    return buffer;
}
} // namespace

ProgressTable::ProgressTable(CourseCatalogue& catalogue, const ScoreTable& scores, const SessionState& state)
    : catalogue_(catalogue), scores_(scores), state_(state)
{
}

void ProgressTable::CreateTrueMax(bool force)
{
    if (built_ && !force)
        return;
    trueMax_.fill(0);
    // The catalogue is loaded before its menu tables are read, so the counts rest on the loaded
    // course.
    catalogue_.ensureLoaded();
    const MenuTables& menu = catalogue_.menuTables();
    for (int s = 1; s <= MenuTables::kSubjects; ++s)
        for (int g = 1; g <= menu.groupCount(s); ++g)
            for (int t = 1; t <= menu.topicCount(s, g); ++t) {
                // The learner tables have room for six groups and seven topics.
                if (!inRange(s, g, t))
                    continue;
                catalogue_.setLPScanBranches(s, g, t);
                // Each non-empty text the scan returns is one learning point of the branch; the
                // first empty one ends the loop.
                while (!catalogue_.getLPText().empty()) {
                    ++trueMax_[at(s, g, t)];
                    ++trueMax_[at(s, g, 0)];
                    ++trueMax_[at(s, 0, 0)];
                }
            }
    built_ = true;
}

int ProgressTable::getTrueMax(int s, int g, int t) const { return inRange(s, g, t) ? trueMax_[at(s, g, t)] : 0; }

void ProgressTable::pq_setLevel(int level)
{
    CreateTrueMax();
    level_ = level;
    subject_ = 1;
}

std::string ProgressTable::pq_getProgress(int scoreView) const
{
    if (level_ == 1) {
        const int max = getTrueMax(subject_, 0, 0);
        if (max == 0)
            return "100";
        // For example, 3 done of 8 gives "37.5".
        return numberText(static_cast<double>(scores_.doneCount(scoreView, subject_, 0, 0)) / max * 100.0);
    }
    if (level_ == 6) {
        double done = 0;
        double max = 0;
        for (int i = 1; i <= 4; ++i) {
            done += scores_.doneCount(scoreView, i, 0, 0);
            max += getTrueMax(i, 0, 0);
        }
        // A course with nothing for the tier is complete, as for a single subject area.
        if (max == 0)
            return "100";
        return numberText(100.0 * done / max);
    }
    return {};
}

std::string ProgressTable::pq_getProgress() const { return pq_getProgress(state_.scoreView); }

void ProgressTable::pq_next() { ++subject_; }

std::array<int, 5> ProgressTable::bars(int scoreView)
{
    const auto percent = [](const std::string& value) {
        const double v = value.empty() ? 0.0 : std::strtod(value.c_str(), nullptr);
        // "37.5" rounds half away from zero to 38; shares above 100 show as 100, and empty text
        // shows as 0.
        return std::clamp(static_cast<int>(std::lround(v)), 0, 100);
    };
    std::array<int, 5> values{};
    // The whole course is read first; level 1 then starts at subject 1, and pq_next moves the
    // cursor on to 2, 3 and 4.
    pq_setLevel(6);
    values[0] = percent(pq_getProgress(scoreView));
    pq_setLevel(1);
    for (std::size_t s = 1; s < values.size(); ++s) {
        values[s] = percent(pq_getProgress(scoreView));
        pq_next();
    }
    return values;
}

std::array<int, 5> ProgressTable::bars() { return bars(state_.scoreView); }
