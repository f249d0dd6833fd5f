/*
 * Builds the exam-over window's text blocks from the exam position, score and grade.
 */
#include "questions/ExamOverText.h"
#include <cstdio>

std::string ExamOverText::twoDecimals(double value, char decimalSeparator)
{
    char buffer[48];
    // Two decimals are formatted and then every "." is swapped for the separator, so 87.5 with ","
    // gives "87,50".
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string out = buffer;
    for (char& c : out)
        if (c == '.')
            c = decimalSeparator;
    return out;
}

std::vector<ExamOverText::Block> ExamOverText::blocks(int examPosition, double percentage, const std::string& grade,
                                                      char decimalSeparator)
{
    std::vector<Block> out;
    out.push_back({"This is the end of your exam."});
    // Position 1 means nothing was attempted. Otherwise the count is position minus one, singular
    // only at position 2, so position 17 reads "16 questions".
    if (examPosition <= 1) {
        out.push_back({"You did not attempt any", "questions."});
    } else {
        const int done = examPosition - 1;
        out.push_back({"You have done " + std::to_string(done) + " question" + (examPosition == 2 ? "" : "s"),
                       "out of 16."});
    }
    out.push_back({"Your score is " + twoDecimals(percentage, decimalSeparator) + "%"});
    out.push_back({"Grade : " + grade});
    return out;
}
