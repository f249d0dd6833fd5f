#pragma once
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

// The benchmarks print one table between them (bench/run.sh prints its heading): one row per
// figure, in the unit that reads best. Notes that are no figure go to stderr.
inline std::string benchDuration(double microseconds)
{
    char text[32];
    if (microseconds < 1000.0)
        std::snprintf(text, sizeof text, "%.3f us", microseconds);
    else if (microseconds < 1e6)
        std::snprintf(text, sizeof text, "%.3f ms", microseconds / 1000.0);
    else
        std::snprintf(text, sizeof text, "%.3f s", microseconds / 1e6);
    return text;
}

inline void benchRow(const std::string& name, const std::string& median, const std::string& fastest,
                     const std::string& rounds)
{
    std::printf("| %-66s | %12s | %12s | %10s |\n", name.c_str(), median.c_str(), fastest.c_str(), rounds.c_str());
    std::fflush(stdout);
}

// The median and the smallest of a list of figures.
struct BenchSummary {
    double median = 0;
    double fastest = 0;
    static BenchSummary of(std::vector<double> figures)
    {
        std::sort(figures.begin(), figures.end());
        if (figures.empty())
            return {};
        return {figures[figures.size() / 2], figures.front()};
    }
};

// Times one operation over several rounds and prints the median and the fastest round per
// operation. The median resists the odd slow round on a shared machine; the minimum shows what
// the code costs with warm caches. Figures only: nothing here passes or fails.
class BenchTimer {
public:
    template <typename Operation>
    static BenchSummary run(const std::string& name, int operationsPerRound, Operation&& operation, int rounds = 15)
    {
        using Clock = std::chrono::steady_clock;
        operation();   // warm-up: first-touch allocations and caches stay out of the figures
        std::vector<double> perOperation;
        perOperation.reserve(static_cast<std::size_t>(rounds));
        for (int round = 0; round < rounds; ++round) {
            const auto start = Clock::now();
            for (int i = 0; i < operationsPerRound; ++i)
                operation();
            const std::chrono::duration<double, std::micro> took = Clock::now() - start;
            perOperation.push_back(took.count() / operationsPerRound);
        }
        const BenchSummary summary = BenchSummary::of(perOperation);
        benchRow(name, benchDuration(summary.median), benchDuration(summary.fastest),
                 std::to_string(rounds) + " x " + std::to_string(operationsPerRound));
        return summary;
    }
};

// Keeps a computed value alive so the optimiser cannot drop the work that produced it.
template <typename T>
inline void keep(const T& value)
{
    asm volatile("" : : "r,m"(value) : "memory");
}
