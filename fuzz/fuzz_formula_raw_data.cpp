#include "FuzzInput.h"
#include "tools/FormulaGrid.h"
#include "tools/FormulaRawData.h"

// The raw data arrives as hex text from the clipboard, a drag or a question script.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<FormulaRawData::Record> records = FormulaRawData::decode(std::string(fuzzBytes(data, size)));
    FUZZ_REQUIRE(records.size() <= static_cast<std::size_t>(FormulaRawData::kMaxRecords));
    for (std::size_t i = 0; i < records.size(); ++i)
        (void)FormulaRawData::startsFraction(records, i);
    // Braces, not default-initialisation: clang 14 crashes parsing "FormulaGrid grid;" here.
    FormulaGrid grid{};
    (void)FormulaRawData::place(records, grid);
    FUZZ_REQUIRE(grid.cellCount % 2 == 0 && grid.cellCount <= FormulaGrid::kMaxColumns);
    for (int column = 1; column <= grid.cellCount; ++column)
        for (int row = 1; row <= 2; ++row) {
            const FormulaGrid::Cell& cell = grid.cell(column, row);
            int power = 0;
            (void)FormulaRawData::powerValue(cell.power, power);
            (void)FormulaRawData::powerByte(cell.token, cell.power, cell.underRoot);
        }
    for (int b = 0; b < 256 && static_cast<std::size_t>(b) < size; ++b)
        (void)FormulaRawData::powerSlots(data[b] & 1, data[b]);
    return 0;
}
