/*
 * Keeps the typed number as text and applies each key's typing rules to it. Every typing method
 * first refuses the key when the error text shows, then checks its limits against the current text
 * and returns false, leaving the entry unchanged. The state, the point flag, the exponent flag and
 * the count of fraction separators decide where the next character goes. clear, showValue and
 * endNumber reset those flags, so the next digit starts a fresh number.
 */
#include "tools/CalculatorEntry.h"
#include "tools/CalculatorNumbers.h"
#include "tools/NumberTexts.h"

namespace {

constexpr char kFractionSeparator = NumberCodes::byte(NumberCodes::kFractionSeparator);
// A fraction part holds up to three digits.
constexpr std::size_t kMaxFractionPart = 3;
// The part after the last fraction separator may take another digit only while its value is at
// most 99, so 3À99 takes a third digit and 3À100 takes none.
constexpr double kLargestFractionPartBeforeDigit = 99;
// Longer entries leave no room for an exponent on the display.
constexpr std::size_t kMaxBeforeExponentOrFraction = 9;

// Text that does not parse counts as zero too, so an unreadable leading number is treated like an
// empty one.
bool isZeroValue(const std::string& text, char separator)
{
    const auto value = parseCalculatorNumber(text, separator);
    return !value || *value == 0;
}

} // namespace

CalculatorEntry::CalculatorEntry(char decimalSeparator) : separator_(decimalSeparator), text_(zeroPoint()) {}

std::string CalculatorEntry::zeroPoint() const { return std::string("0") + separator_; }

bool CalculatorEntry::isError() const { return text_ == "E" || text_ == std::string("E") + separator_; }

bool CalculatorEntry::hasFraction() const { return text_.find(kFractionSeparator) != std::string::npos; }

bool CalculatorEntry::isZeroText() const
{
    return text_.empty() || text_ == zeroPoint() || text_ == "0" || text_ == std::string(1, separator_);
}

void CalculatorEntry::dropTrailingSeparator()
{
    if (!text_.empty() && text_.back() == separator_)
        text_.pop_back();
}

// A lone separator marks the new number; digit turns it into the zero point before the first digit
// goes in.
void CalculatorEntry::startNewNumber()
{
    text_ = std::string(1, separator_);
    pointEntered_ = false;
    exponentEntry_ = false;
    fractionParts_ = 0;
}

bool CalculatorEntry::digit(int value)
{
    if (isError() || value < 0 || value > 9)
        return false;
    const char d = static_cast<char>('0' + value);

    // A digit after exponent() keeps the last exponent digit and adds the new one: E+00 then 3
    // gives E+03. The text keeps a trailing space while the exponent is typed.
    if (exponentEntry_) {
        // The exponent keeps its last two digits: 1.5E+03 then 4 gives 1.5E+34.
        const std::size_t e = text_.find('E');
        std::string exponentDigits;
        for (std::size_t i = e + 2; i < text_.size(); ++i) {
            if (text_[i] >= '0' && text_[i] <= '9')
                exponentDigits += text_[i];
        }
        const char previous = exponentDigits.empty() ? '0' : exponentDigits.back();
        text_ = text_.substr(0, e + 2) + previous + d + ' ';
        state_ = State::Nums;
        return true;
    }

    // The text is saved so that any refusal below restores it, including a new number that was
    // just started.
    const std::string before = text_;
    // While digits are being typed the text continues; after an operator, a function or a shown
    // value, the digit starts a new number.
    if (state_ == State::Nums) {
        if (text_ == zeroPoint() || text_ == "0")
            text_ = zeroPoint();
    } else {
        startNewNumber();
    }
    if (text_ == std::string(1, separator_))
        text_ = zeroPoint();

    // A refused digit leaves the entry exactly as it was.
    const auto refuse = [&] {
        text_ = before;
        return false;
    };
    if (!hasFraction() && d == '0' && text_.size() == kMaxBeforeExponentOrFraction && isZeroValue(text_, separator_))
        return refuse();
    const std::size_t limit = !text_.empty() && text_.front() == separator_ ? kMaxCharacters - 1 : kMaxCharacters;
    if (text_.size() >= limit)
        return refuse();
    // The separator is appended so that an integer digit can be placed before it.
    if (text_.find(separator_) == std::string::npos)
        text_ += separator_;
    if (hasFraction()) {
        const std::string part = leadingNumberText(text_.substr(text_.rfind(kFractionSeparator) + 1),
                                                   ExponentLetter::Ends, separator_);
        const auto partValue = parseCalculatorNumber(part, separator_);
        if (part.size() > kMaxFractionPart || !partValue || *partValue > kLargestFractionPartBeforeDigit)
            return refuse();
    }

    const std::string leading = leadingNumberText(text_, ExponentLetter::Ends, separator_);
    // The first digit replaces a zero number: 0. then 5 gives 5. Before the point, digits go in
    // ahead of the trailing separator, so 5 then 3 gives 53. After the point they are appended, so
    // 12. then 5 gives 12.5.
    if (isZeroValue(leading, separator_) && !pointEntered_) {
        text_ = std::string(1, d);
    } else if (pointEntered_) {
        if (text_.back() == ' ')
            text_.pop_back();
        text_ += d;
    } else if (text_.back() == separator_) {
        text_.insert(text_.size() - 1, 1, d);
    } else {
        text_ += d;
    }
    state_ = State::Nums;
    return true;
}

bool CalculatorEntry::point()
{
    // No point inside a fraction or an exponent, and only one per number. A fraction shown after
    // an operator is the last value, not the number being typed: the point starts a new one.
    if (isError() || pointEntered_ || exponentEntry_ || (state_ == State::Nums && hasFraction()))
        return false;
    pointEntered_ = true;
    // After an operator or a shown value, the point starts a new number at the zero point: 0., and
    // then 0.5 after a 5.
    if (state_ != State::Nums)
        text_ = zeroPoint();
    dropTrailingSeparator();
    text_ += separator_;
    state_ = State::Nums;
    return true;
}

bool CalculatorEntry::exponent()
{
    if (isError() || exponentEntry_ || fractionParts_ > 0 || hasFraction())
        return false;
    // A value already in E notation has its exponent.
    if (text_.find('E') != std::string::npos || text_.size() >= kMaxBeforeExponentOrFraction)
        return false;
    // A zero number takes no exponent: 0. refuses it, while 1.5 becomes 1.5E+00.
    if (isZeroValue(text_, separator_))
        return false;
    dropTrailingSeparator();
    exponentEntry_ = true;
    text_ += "E+00";
    return true;
}

bool CalculatorEntry::changeSign()
{
    if (isError() || isZeroText())
        return false;
    // During exponent entry the sign key flips the exponent's sign, not the number's.
    if (exponentEntry_) {
        const std::size_t e = text_.find('E');
        if (e + 1 < text_.size())
            text_[e + 1] = text_[e + 1] == '-' ? '+' : '-';
    } else if (text_.front() == '-') {
        text_.erase(0, 1);
    } else {
        text_.insert(0, 1, '-');
    }
    return true;
}

bool CalculatorEntry::fractionSeparator()
{
    if (isError() || state_ != State::Nums || pointEntered_ || exponentEntry_ || fractionParts_ >= 2)
        return false;
    if (!hasFraction() && isZeroValue(leadingNumberText(text_, ExponentLetter::Ends, separator_), separator_))
        return false;
    std::string typed = text_;
    if (!typed.empty() && typed.back() == separator_)
        typed.pop_back();
    // The separator needs room for at least one digit after it (the display keeps its trailing
    // decimal separator too): a fraction with nothing below the line could only give E.
    if (typed.empty() || typed.back() == kFractionSeparator || typed.size() + 3 > kMaxCharacters)
        return false;
    // The new part starts as a bare decimal separator, which digit fills as it does the integer
    // part: 2 becomes 2À. and then 2À3. after a 3.
    text_ = typed + kFractionSeparator + separator_;
    ++fractionParts_;
    return true;
}

void CalculatorEntry::clear(State state)
{
    text_ = zeroPoint();
    pointEntered_ = false;
    exponentEntry_ = false;
    fractionParts_ = 0;
    state_ = state;
}

// The typing flags are reset as for a finished number; only the text, the state and the point flag
// come from the caller.
void CalculatorEntry::showValue(std::string text, State state, bool pointEntered)
{
    text_ = std::move(text);
    pointEntered_ = pointEntered;
    exponentEntry_ = false;
    fractionParts_ = 0;
    state_ = state;
}

void CalculatorEntry::endNumber(State state)
{
    pointEntered_ = false;
    exponentEntry_ = false;
    fractionParts_ = 0;
    state_ = state;
}

void CalculatorEntry::setError() { text_ = std::string("E") + separator_; }
