#pragma once
#include <string>

// The number on the calculator's display while it is typed: digits and their limits, the point,
// the exponent, the sign and fraction separators. It does no arithmetic; the engine reads the
// text when an operator or function needs the value and puts results back with showValue.
//
// The text is kept in the user's notation: "123" (the display adds the trailing separator),
// "12.5", "1.5E+03 " while an exponent is typed, "2À3À4" for two and three quarters, and "E." for
// the error value.
class CalculatorEntry {
public:
    // Input state of the entry.
    enum class State {
        None,          // nothing typed since AC
        Nums,          // digits are being typed
        Operator,      // an operator was just pressed
        Function,      // a function key was just applied
        ClearedEntry,  // after C
        ClearedError,  // C pressed while the error value shows: the error stays
        Value,         // a complete value was recalled, stored, dropped or closed by ")": it counts as
                       // an operand like typed digits, but the next digit starts a new number
    };

    static constexpr std::size_t kMaxCharacters = 10;

    explicit CalculatorEntry(char decimalSeparator);

    // Typing. Each returns false when the key is refused (a limit, or no place for it), leaving
    // the entry as it was.
    bool digit(int value);
    bool point();
    bool exponent();
    bool changeSign();
    bool fractionSeparator();

    // The entry after C or AC: "0." and nothing typed.
    void clear(State state);
    // A value the pupil did not type (a result, a recalled or dropped number) replaces the entry;
    // `pointEntered` keeps the point key from appending to it.
    void showValue(std::string text, State state, bool pointEntered = false);
    // The current number is complete (an operator was pressed): typing starts a new one.
    void endNumber(State state);
    void setError();
    void setState(State state) { state_ = state; }

    // The separator the pupil typed last is not part of the stored text.
    void dropTrailingSeparator();
    // Typing an exponent ends when the display can no longer show it.
    void endExponentEntry() { exponentEntry_ = false; }

    const std::string& text() const { return text_; }
    State state() const { return state_; }
    bool isError() const;
    bool hasFraction() const;
    bool exponentEntry() const { return exponentEntry_; }
    int fractionParts() const { return fractionParts_; }
    char separator() const { return separator_; }
    std::string zeroPoint() const;

private:
    bool isZeroText() const;
    void startNewNumber();

    char separator_;
    std::string text_;
    State state_ = State::None;
    bool pointEntered_ = false;
    bool exponentEntry_ = false;
    int fractionParts_ = 0;
};
