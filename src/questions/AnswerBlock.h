#pragma once
#include <string>
#include <vector>

// The answer block the script is declaring, waiting for or judging: which fields belong to it,
// what it expects and what its outcome has collected so far.
struct AnswerBlock {
    static constexpr int kMaxExpected = 60;

    bool open = false;
    int firstField = 1;            // blockFirstField: fields firstField..lastField of the question
    int lastField = 0;
    bool keyStepAnswering = false; // the last field code made a key-step field
    std::vector<std::string> expected;   // expected answers 1..kMaxExpected, as written (the
                                         // points of their numbers already the decimal separator)
    int answerCount = 0;
    std::string answerMarks;       // as written: a number, or "e" and a number
    bool collectingFeedback = false;
    bool collectionStopped = false;      // a later outcome command ended the collection
    std::string feedbackText;

    const std::string& expectedAnswer(int i) const
    {
        static const std::string none;
        return i >= 1 && i <= static_cast<int>(expected.size()) ? expected[static_cast<size_t>(i - 1)] : none;
    }
};
