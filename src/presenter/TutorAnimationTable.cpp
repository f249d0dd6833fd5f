#include "presenter/TutorAnimationTable.h"
#include "course/Cp1252Case.h"
#include <array>
#include <span>

namespace {
// Speeds of 0 or less would never let a frame pass; the tables only use 1 and up.
constexpr TutorAnimation kVav[] = {
    {"babstand", 1, 1, 1},          {"babwalking", 2, 100, 5},   {"babstickdown", 4, 100, 5},
    {"babgetcalculator", 5, 100, 5}, {"babcalculate", 6, 200, 10}, {"babputcalculator", 7, 100, 6},
    {"babstickup", 8, 100, 1},      {"babpointup", 9, 100, 5},   {"babpointdown", 10, 100, 5},
    {"babpointwave", 11, 100, 6},   {"babtapstick", 12, 40, 10}, {"babraisebrow", 14, 100, 3},
};
// fibsmile's frames are our own choice: three head pictures.
constexpr TutorAnimation kZud[] = {
    {"fibswordout", 1, 100, 17}, {"fibswordin", 2, 100, 17},  {"fibwavesword", 3, 100, 3},
    {"fibraiserarm", 4, 100, 5}, {"fibwaverarm", 5, 100, 5},  {"fibraiselarm", 6, 100, 6},
    {"fibsmile", 7, 100, 3},     {"fibwink", 8, 100, 1},      {"fiblowerrarm", 9, 100, 5},
    {"fiblowerlarm", 10, 100, 6},
};
constexpr TutorAnimation kRazVaz[] = {
    {"pytstand", 1, 1, 1},           {"pytcrossarms", 2, 100, 12},     {"pytuncrossarms", 3, 100, 12},
    {"pytwavearms", 4, 100, 9},      {"pytcyclearmsf", 5, 100, 9},     {"pytcyclearmsb", 6, 100, 9},
    {"pyttapfoot", 7, 200, 2},       {"gibraiseleftarm", 8, 100, 8},   {"giblowerleftarm", 9, 100, 8},
    {"gibglassesoff", 10, 100, 8},   {"gibglasseson", 11, 100, 8},     {"giblowleftwave", 12, 100, 6},
    {"giblowhighwave", 13, 100, 6},  {"gibturnpage", 14, 100, 9},      {"gibrightarmup", 15, 100, 8},
    {"gibrightarmdown", 16, 100, 8}, {"gibstand", 17, 1, 1},           {"phyisapuffofsmoke", 18, 50, 12},
};
constexpr TutorAnimation kZiv[] = {
    {"pasgetcup", 1, 100, 6},   {"pasleavecup", 2, 100, 6},  {"pasraisecup", 3, 100, 6},
    {"paslowercup", 4, 100, 6}, {"pascheers", 5, 100, 2},    {"pasdrink", 6, 100, 6},
    {"passtopdrink", 7, 100, 6}, {"pasraiseleg", 8, 100, 6}, {"paslowerleg", 9, 100, 6},
    {"paspoint", 10, 100, 5},   {"paswave", 11, 100, 4},     {"paslookdown", 12, 100, 4},
    {"passmile", 13, 100, 4},   {"pashalfsmile", 14, 100, 2},
};

std::span<const TutorAnimation> tableOf(int subjectArea)
{
    switch (subjectArea) {
    case 1: return kVav;
    case 2: return kZud;
    case 3: return kRazVaz;
    default: return kZiv;
    }
}
} // namespace

std::optional<TutorAnimation> findTutorAnimation(int subjectArea, const std::string& name)
{
    const std::string wanted = cp1252Lower(name);
    for (const TutorAnimation& a : tableOf(subjectArea))
        if (wanted == a.name)
            return a;
    return std::nullopt;
}
