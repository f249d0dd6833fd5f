#pragma once
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

// Times one operation over several rounds and prints the median and the fastest round per
// operation. The median resists the odd slow round on a shared machine; the minimum shows what
// the code costs with warm caches. Figures only: nothing here passes or fails.
class BenchTimer {
public:
    template <typename Operation>
    static void run(const char* name, int operationsPerRound, Operation&& operation, int rounds = 15)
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
        std::sort(perOperation.begin(), perOperation.end());
        std::printf("%-58s median %10.3f us   min %10.3f us   (%d x %d)\n", name,
                    perOperation[perOperation.size() / 2], perOperation.front(), rounds, operationsPerRound);
    }
};

// Keeps a computed value alive so the optimiser cannot drop the work that produced it.
template <typename T>
inline void keep(const T& value)
{
    asm volatile("" : : "r,m"(value) : "memory");
}
