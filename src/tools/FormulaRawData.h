#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class FormulaGrid;
class Prompter;

// The text encoding of a formula: upper-case hexadecimal byte pairs. Records, in writing order:
//   top token     token number * 4 + 2, power byte
//   bottom token  token number * 4, power byte
//   divider       2 * operator + 1 ("+" 1, "-" 2, "÷" 3, "×" 4)
//   relation      255, the relation sign's character code
// Power byte: 128 when the token lies under a square root; the low seven bits hold the power + 10
// (0 for none), or for a root sign its index.
class FormulaRawData {
public:
    static constexpr int kMaxRecords = 999;

    struct Record {
        enum Kind { Top, Bottom, Divider, Relation } kind = Top;
        int token = 0;              // token number (Top, Bottom)
        std::uint8_t power = 0;     // power byte (Top, Bottom)
        int divider = 0;            // operator number (Divider)
        unsigned char relation = 0; // character code (Relation)
    };
    // The records between two dividers or the relation sign. A group is a fraction when both of
    // its rows hold tokens, which the encoder shows by a bottom record in second place.
    struct Group {
        std::vector<Record> tokens;
        bool fraction = false;
    };

    // Writes the grid's expression. A cell text that is not a token is reported ("Could not
    // convert ") through the prompter, when there is one, and written as token number 0.
    static std::string encode(const FormulaGrid& grid, Prompter* prompter = nullptr);
    static std::string toHex(const std::vector<std::uint8_t>& bytes);
    // Writes records as they stand (no grid walk): the inverse of decode for well-formed data.
    static std::string encode(const std::vector<Record>& records);

    // Reads the records of a raw-data text. Reading stops at the end, at a pair that is not
    // hexadecimal, or after kMaxRecords records.
    static std::vector<Record> decode(const std::string& data);
    // Whether the record at `index` begins a fraction group (its group's second record is a
    // bottom token).
    static bool startsFraction(const std::vector<Record>& records, std::size_t index);

    // Places decoded records into an emptied grid and returns the letters A-Z they use. Records
    // beyond the grid's largest size are dropped; a grid too narrow for the formula is widened.
    static std::string place(const std::vector<Record>& records, FormulaGrid& grid);

    // Power byte of a cell and the power slots it stands for.
    static std::uint8_t powerByte(const std::string& token, const std::array<std::string, 2>& power, bool underRoot);
    static std::array<std::string, 2> powerSlots(bool rootSign, std::uint8_t powerByte);
    // A power as the pupil typed it: -9..99, or none for empty slots and a sign on its own.
    static bool powerValue(const std::array<std::string, 2>& power, int& value);
};
