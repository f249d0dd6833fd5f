#include "course/ExamBuilder.h"
#include "core/SessionState.h"
#include "course/CourseCatalogue.h"
#include "course/CourseTree.h"
#include "course/Cp1252Case.h"
#include "course/LearnerRecord.h"
#include "course/ScriptFile.h"
#include "course/ScriptStore.h"
#include "course/ScriptWords.h"
#include "course/TierWeight.h"
#include "platform/Prompter.h"
#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

namespace {
// Every learning point of a tier has exactly two questions of that tier, numbered 2k - 1 and 2k
// (each subject's range starts after an even number), so a number and its partner, 1 and 2, 3 and
// 4, ..., are the two questions of one learning point.
int learningPointOf(int n) { return (n + 1) / 2; }
} // namespace

ExamBuilder::ExamBuilder(CourseCatalogue& catalogue, ScriptStore& scripts, LearnerRecord& record, SessionState& state,
                         Prompter& prompter)
    : catalogue_(catalogue), scripts_(scripts), record_(record), state_(state), prompter_(prompter)
{
    auto engine = std::make_shared<std::mt19937>(
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    random_ = [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

int ExamBuilder::learningPointsOfSubject(int subject)
{
    const MenuTables& menu = catalogue_.menuTables();
    std::int16_t count = 0;
    for (int g = 1; g <= menu.groupCount(subject); ++g)
        for (int t = 1; t <= menu.topicCount(subject, g); ++t) {
            catalogue_.setLPScanBranches(subject, g, t);
            catalogue_.getMaxLP(count);
        }
    return count;
}

void ExamBuilder::drawSubject(int subject, int base, int learningPoints)
{
    const int range = 2 * learningPoints;
    std::vector<int> chosen;
    for (int slot = 0; slot < 4; ++slot) {
        int candidate = 0;
        if (range > 0) {
            // Numbers of the range whose learning point has no question in the exam yet. A subject
            // with fewer than four learning points cannot give four such numbers: it then takes a
            // question not drawn yet, and only a subject with a single question repeats it.
            const auto freeOf = [&](auto same) {
                std::vector<int> free;
                for (int n = base + 1; n <= base + range; ++n)
                    if (std::none_of(chosen.begin(), chosen.end(), [&](int c) { return same(c, n); }))
                        free.push_back(n);
                return free;
            };
            std::vector<int> free = freeOf([](int a, int b) { return learningPointOf(a) == learningPointOf(b); });
            if (free.empty())
                free = freeOf([](int a, int b) { return a == b; });
            // Drawing from the free numbers is the same as drawing from the range again until a
            // free one comes up, without depending on the luck of the draw to finish.
            const double r = std::clamp(random_(), 0.0, 0.999999999);
            candidate = free.empty() ? base + static_cast<int>(range * r) + 1
                                     : free[static_cast<std::size_t>(static_cast<double>(free.size()) * r)];
        }
        chosen.push_back(candidate);
        record_.examQuestions[static_cast<std::size_t>(4 * (subject - 1) + slot)] = static_cast<std::int16_t>(candidate);
    }
}

void ExamBuilder::ordinalsToQuestions()
{
    const CourseTree& tree = catalogue_.tree();
    // Every question item of the tier in course order, subject by subject (the help branch after
    // the fourth subject area is not part of the exam).
    std::vector<int> questions;
    const MenuTables& menu = catalogue_.menuTables();
    for (int s = 1; s <= 4 && !tree.empty(); ++s) {
        const int subject = tree.child(1, s - 1);
        for (int g = 1; g <= menu.groupCount(s); ++g) {
            const int group = tree.child(subject, g - 1);
            for (int t = 1; t <= menu.topicCount(s, g); ++t)
                for (int item : tree.node(tree.child(group, t - 1)).children)
                    if (tree.node(item).nodeType == kQuestion &&
                        (tree.node(item).tierMask & state_.tier) == state_.tier)
                        questions.push_back(item);
        }
    }
    for (auto& q : record_.examQuestions) {
        if (q <= 0)
            continue;  // a subject area with nothing for the tier
        if (static_cast<std::size_t>(q) > questions.size()) {
            prompter_.ask("FAILED!", PromptButtons::Ok);
            continue;
        }
        q = static_cast<std::int16_t>(tree.node(questions[static_cast<std::size_t>(q - 1)]).scriptId);
    }
}

int ExamBuilder::tierWeight(const std::string& script) const
{
    const std::string lower = cp1252Lower(script);
    const auto at = lower.find("@weightingscore");
    // A question without a weighting line counts like one with a single weight.
    if (at == std::string::npos)
        return 1;
    const auto lineEnd = script.find_first_of("\r\n", at);
    ScriptWords words;
    splitScriptLine(std::string_view(script).substr(at, lineEnd == std::string::npos ? lineEnd : lineEnd - at), ",",
                    words);
    return TierWeight::read(words, state_.tier).value_or(1);
}

void ExamBuilder::createExam()
{
    catalogue_.ensureLoaded();
    int base = 0;
    for (int s = 1; s <= 4; ++s) {
        const int n = learningPointsOfSubject(s);
        drawSubject(s, base, n);
        base += 2 * n;
    }
    std::sort(record_.examQuestions.begin(), record_.examQuestions.end());
    ordinalsToQuestions();

    const std::string rememberedPath = state_.scriptPath;
    const std::string rememberedType = state_.scriptNodeType;
    for (std::size_t i = 0; i < 16; ++i) {
        record_.examPosition = static_cast<std::uint8_t>(i + 1);
        record_.examWeights[i] = static_cast<std::uint8_t>(getExamScript() ? tierWeight(state_.currentScript) : 1);
        record_.examResults[i] = 255.0f;
    }
    record_.examPosition = 1;
    state_.scriptPath = rememberedPath;
    state_.scriptNodeType = rememberedType;
    record_.examBuilt = kTrue;
    // The exam is the learner's from its first question: leaving must offer to save it.
    state_.dataDirty = kTrue;
}

bool ExamBuilder::getExamScript()
{
    const int position = record_.examPosition;
    if (position < 1 || position > 16 || record_.examQuestions[static_cast<std::size_t>(position - 1)] <= 0)
        return false;
    state_.scriptPath = ScriptFile::path(kQuestion, record_.examQuestions[static_cast<std::size_t>(position - 1)]);
    state_.scriptNodeType = std::to_string(kQuestion);
    return scripts_.loadScript();
}
