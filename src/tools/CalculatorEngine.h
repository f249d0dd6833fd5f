#pragma once
#include "core/SessionState.h"
#include "tools/CalculatorEntry.h"
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The pocket calculator's engine: immediate execution, strictly left to right, brackets for
// grouping, angles in degrees. It is driven by the key handler's characters (handleKey) or by the
// named key operations. Typing goes to its CalculatorEntry; the engine does the arithmetic on the
// values read from it and formats the display text. It reports outcomes as states and codes: the
// window draws the face and the INV indicator, and does the copying and pasting.
class CalculatorEngine {
public:
    using CalcState = CalculatorEntry::State;

    enum class Operator { Divide = 0, Add = 1, Multiply = 2, Subtract = 3, Equals = 4, Power = 5, Root = 6 };

    enum class Function { Reciprocal, Sine, Cosine, Tangent, Square, SquareRoot, Percent, Pi };

    // What a key asks of the window beyond the engine's own state.
    enum class KeyOutcome {
        Done,         // the key was handled (it may still have been refused by a limit)
        Ignored,      // no key of the calculator, or dropped while the error value shows
        CopyDisplay,  // Ctrl+C: copy the display as a double-click on it would
        PasteValue,   // Ctrl+V: paste a value into the calculator
    };

    static constexpr int kMaxBracketDepth = 15;
    static constexpr int kKeyEnter = 13;
    static constexpr int kKeyEscape = 27;
    static constexpr int kKeyCtrlC = 3;
    static constexpr int kKeyCtrlV = 22;
    static constexpr int kKeyCtrlY = 25;

    explicit CalculatorEngine(char decimalSeparator = session().decimalSeparator);

    // The one key interpreter for mouse and keyboard: C and AC first, then every other key is
    // dropped while the error value shows; INV applies to the next key only.
    KeyOutcome handleKey(int key);

    void digit(int value);
    void point();
    void exp();
    void changeSign();
    void fractionKey();
    void operatorKey(Operator op);
    void openBracket();
    void closeBracket();
    void functionKey(Function function);
    void cubeRoot();
    void expKey();
    void factorial();
    void memoryIn();
    void memoryRecall();
    void memoryAdd();
    void memoryClear();
    void memoryExchange();
    void clearEntry();
    void allClear();
    void toggleInv();

    // A number dropped or pasted on the display, as the display or an answer field shows it
    // (standard form included). With a unit code the text is "number,unit": only the number is
    // used. Returns false, changing nothing, when the text is not a number or the error shows.
    bool acceptValue(std::string_view value, bool carriesUnitCode = false);

    // Formats the entry into the display text; `result` marks computed values.
    void refreshDisplay(bool result);

    const std::string& display() const { return display_; }
    const std::string& entry() const { return entry_.text(); }
    CalcState state() const { return entry_.state(); }
    bool isError() const;
    bool invPending() const { return invPending_; }
    int bracketDepth() const { return static_cast<int>(brackets_.size()); }
    bool fractionMode() const { return fractionMode_; }
    char decimalSeparator() const { return separator_; }
    // The display may be copied or dragged unless it shows the error value.
    bool displayCanBeCopied() const;

private:
    struct BracketLevel {
        std::string entry;
        std::optional<Operator> pendingOperator;
        double previousDenominator = 1;
    };

    void setError();
    std::optional<double> parseValue(std::string_view text);
    void countOperand();
    void runOperator(Operator op, bool fromBracket);
    std::optional<double> combine(std::optional<Operator> op, double left, double right);
    bool fractionArithmetic() const { return fractionMode_ && !decimalOnly_; }
    void showFractionForm(bool typedToo = false);
    void closeLevel(bool finishCalculation);
    bool beginOneOperandKey(double& x);
    void finishOneOperandKey(std::optional<double> value);
    void finishOneOperandKey(const std::string& text);
    std::optional<double> percentOf(double x) const;

    char separator_;
    CalculatorEntry entry_;
    std::string display_;
    double accumulator_ = 0;
    double operand_ = 0;
    std::optional<Operator> pendingOperator_;
    int operandCount_ = 0;
    bool fractionMode_ = false;
    bool decimalOnly_ = false;
    double denominator_ = 1;
    double previousDenominator_ = 1;
    std::string memory_;
    std::vector<BracketLevel> brackets_;
    bool invPending_ = false;
    bool lastRefreshWasResult_ = false;
};
