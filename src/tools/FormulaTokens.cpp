/*
 * Maps the texts of grid cells to token numbers and back. Numbers 1-14 come from a symbol table,
 * 20-29 are digits, and from 30 on they follow the letter bytes. The letter gap byte keeps number
 * 47 unused, so R-Z become 48-56. Dividers are numbered 1-4, and relation signs are looked up in a
 * seven-entry table by kind or by code.
 */
#include "tools/FormulaTokens.h"

namespace FormulaTokens {
namespace {
constexpr unsigned char kFirstLetterCode = 147;   // A
constexpr unsigned char kLetterGap = 164;         // between Q and R, never a letter
constexpr unsigned char kLastLetterCode = 173;    // Z
constexpr int kFirstLetterNumber = 30;
constexpr int kFirstDigitNumber = 20;

// Token numbers 1-14 in order.
const std::array<std::string, 15> kSymbolTokens = {
    "", "sin", "cos", std::string(1, kRootSign), "+", "-", std::string(1, kTimes), std::string(1, kDivide),
    std::string(1, kPlusMinus), "(", ")", "[", "]", ",", "."};

const std::array<Relation, 7> kRelations = {{
    {1, 103, 126}, {2, 104, 128}, {3, 105, '='}, {4, 106, '>'}, {5, 107, '<'}, {6, 108, 131}, {7, 109, 129},
}};
} // namespace

int numberOf(std::string_view token)
{
    // The loop starts at 1, so an empty text never matches entry 0 and falls through to return 0.
    for (std::size_t n = 1; n < kSymbolTokens.size(); ++n)
        if (token == kSymbolTokens[n])
            return static_cast<int>(n);
    if (token.size() != 1)
        return 0;
    const auto c = static_cast<unsigned char>(token.front());
    if (c >= '0' && c <= '9')
        return kFirstDigitNumber + (c - '0');
    // Example: A (147) gives 30 and Q (163) gives 46. R (165) gives 48, because number 47 belongs
    // to the gap byte.
    if (letterOf(token))
        return kFirstLetterNumber + (c - kFirstLetterCode);
    return 0;
}

std::string textOf(int number)
{
    if (number >= 1 && number <= 14)
        return kSymbolTokens[static_cast<std::size_t>(number)];
    if (number >= kFirstDigitNumber && number <= kFirstDigitNumber + 9)
        return std::string(1, static_cast<char>('0' + number - kFirstDigitNumber));
    // Example: 48 gives code 165, which is R. Number 47 gives the gap byte and returns empty, and
    // 57 and above pass the last code.
    const int code = number - kFirstLetterNumber + kFirstLetterCode;
    if (number >= kFirstLetterNumber && code <= kLastLetterCode && code != kLetterGap)
        return std::string(1, static_cast<char>(code));
    return {};
}

bool isRoot(std::string_view token) { return token.size() == 1 && token.front() == kRootSign; }

bool isDigit(std::string_view token) { return token.size() == 1 && token.front() >= '0' && token.front() <= '9'; }

char letterOf(std::string_view token)
{
    if (token.size() != 1)
        return 0;
    const auto c = static_cast<unsigned char>(token.front());
    if (c < kFirstLetterCode || c > kLastLetterCode || c == kLetterGap)
        return 0;
    // Example: 165 gives 'R' + 0 = 'R' and 173 gives 'Z'.
    return static_cast<char>(c < kLetterGap ? 'A' + (c - kFirstLetterCode) : 'R' + (c - kLetterGap - 1));
}

char letterCode(char capital)
{
    const int offset = capital - 'A';
    // The input must be a capital A-Z, because nothing is checked. From R on, one is added to skip
    // the gap byte: 'R' gives 147 + 17 + 1 = 165.
    return static_cast<char>(kFirstLetterCode + offset + (capital >= 'R' ? 1 : 0));
}

bool extendsRoot(std::string_view token)
{
    return token.empty() || isDigit(token) || letterOf(token) || token == "(" || token == ")";
}

bool isOperator(std::string_view token)
{
    // The plus-or-minus sign is not counted here.
    return token == "+" || token == "-" || token == std::string_view(&kTimes, 1) || token == std::string_view(&kDivide, 1);
}

int dividerNumber(std::string_view op)
{
    if (op == "+")
        return 1;
    if (op == "-")
        return 2;
    if (op == std::string_view(&kDivide, 1))
        return 3;
    if (op == std::string_view(&kTimes, 1))
        return 4;
    // Text that is not one of the four operators gives 0, and dividerText turns 0 back into empty
    // text.
    return 0;
}

std::string dividerText(int number)
{
    switch (number) {
    case 1: return "+";
    case 2: return "-";
    case 3: return std::string(1, kDivide);
    case 4: return std::string(1, kTimes);
    default: return {};
    }
}

const std::array<Relation, 7>& relations() { return kRelations; }

std::optional<Relation> relationByKind(int kind)
{
    for (const Relation& r : kRelations)
        if (r.kind == kind)
            return r;
    return std::nullopt;
}

std::optional<Relation> relationByCode(unsigned char code)
{
    for (const Relation& r : kRelations)
        if (r.code == code)
            return r;
    // Returns nullopt when no sign uses the code.
    return std::nullopt;
}

} // namespace FormulaTokens
