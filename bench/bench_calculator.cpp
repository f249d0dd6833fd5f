// Calculator key throughput: a pupil's typical key sequences fed to the engine as key strings.
#include "BenchTimer.h"
#include "tools/CalculatorEngine.h"
#include <cstdio>
#include <string_view>

namespace {
void press(CalculatorEngine& engine, std::string_view keys)
{
    // Each byte is widened through unsigned char, so bytes above 127 reach handleKey as 128 to 255
    // rather than as negative values.
    for (const char key : keys)
        engine.handleKey(static_cast<unsigned char>(key));
}
} // namespace

int main()
{
    struct Sequence {
        const char* name;
        std::string_view keys;
    };
    const Sequence sequences[] = {
        {"calculator: sum with brackets", "12.5+3*(4-1.25)\r"},
        {"calculator: functions", "30s+30c*2q\r45tgd\r"},
        {"calculator: fractions", "3f4+2f3f5\r"},
        {"calculator: standard form and power", "6.02e23*2y3\r"},
        {"calculator: memory", "7m3b2*n\rLv"},
    };
    for (const Sequence& sequence : sequences) {
        char label[96];
        std::snprintf(label, sizeof label, "%s (%zu keys, per sequence)", sequence.name, sequence.keys.size());
        // A new engine for every operation makes each sequence start from the same state; the
        // figure is per whole sequence, 2000 sequences a round.
        BenchTimer::run(label, 2000, [&] {
            CalculatorEngine engine('.');
            press(engine, sequence.keys);
            keep(engine.display());
        });
    }
    // This engine is shared by all operations, so whatever state the keys leave builds up over the
    // run; each operation presses the same two keys.
    CalculatorEngine engine('.');
    BenchTimer::run("calculator: one digit key", 100000, [&] {
        engine.handleKey('a');
        engine.handleKey('7');
        keep(engine.display());
    });
    return 0;
}
