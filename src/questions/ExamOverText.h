#pragma once
#include <string>
#include <vector>

// What the exam-over window says: the end of the exam, how many questions were done, the score
// and its grade. Texts are code-page-1252 bytes; each block is one or two lines.
class ExamOverText {
public:
    using Block = std::vector<std::string>;

    // examPosition: 1 to 17, the question being shown (17 when all 16 are done); percentage: the
    // weighted exam score; grade: its grade label.
    static std::vector<Block> blocks(int examPosition, double percentage, const std::string& grade,
                                     char decimalSeparator);
    // A number with two decimals ("0.00") and the given separator.
    static std::string twoDecimals(double value, char decimalSeparator);
};
