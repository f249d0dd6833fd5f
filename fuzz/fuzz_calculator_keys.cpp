#include "FuzzInput.h"
#include "tools/CalculatorEngine.h"

// Every byte is one key press. A paste (Ctrl+V) takes the bytes up to the next NUL as the value,
// which is how a clipboard text or a dropped value reaches the calculator.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    CalculatorEngine engine((data[0] & 1) ? ',' : '.');
    for (std::size_t i = 1; i < size; ++i) {
        if (engine.handleKey(data[i]) != CalculatorEngine::KeyOutcome::PasteValue)
            continue;
        std::size_t end = i + 1;
        while (end < size && data[end] != 0)
            ++end;
        const std::string_view value(reinterpret_cast<const char*>(data) + i + 1, end - i - 1);
        (void)engine.acceptValue(value, !value.empty() && (value.front() & 1));
        i = end;
    }
    FUZZ_REQUIRE(engine.bracketDepth() <= CalculatorEngine::kMaxBracketDepth);
    (void)engine.displayCanBeCopied();
    engine.refreshDisplay(true);
    return 0;
}
