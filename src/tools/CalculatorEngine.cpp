#include "tools/CalculatorEngine.h"
#include "tools/CalculatorDisplayText.h"
#include "tools/CalculatorFractions.h"
#include "tools/CalculatorNumbers.h"
#include "tools/NumberTexts.h"
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const double kPi = 4.0 * std::atan(1.0);
constexpr char kFractionSeparator = NumberCodes::byte(NumberCodes::kFractionSeparator);
constexpr std::size_t kMaxEntryCharacters = 10;
constexpr double kTrigonometryLimit = 1439;   // four turns either way
constexpr double kExponentialLimit = 230;
constexpr double kLargestFactorial = 69;

// Fraction arithmetic works on whole numbers; beyond these sizes their products would overflow, and
// the result could not be shown as a fraction anyway, so the decimal arithmetic takes over.
constexpr double kExactFactorLimit = 1e9;
constexpr double kExactSumLimit = 1e15;

bool isExactWhole(double value, double limit) { return std::abs(value) <= limit && isNearlyWhole(value); }

bool hasFraction(std::string_view text) { return text.find(kFractionSeparator) != std::string_view::npos; }

double toRadians(double degrees) { return degrees * kPi / 180; }
double toDegrees(double radians) { return radians * 180 / kPi; }

// The angle reduced to one turn, so that the quarter turns come out exact: sin 180 is 0, not the
// 1.2E-16 that a radian conversion leaves behind, which pupils would read as a wrong answer.
double turnOf(double degrees)
{
    double turn = std::fmod(degrees, 360.0);
    if (turn < 0)
        turn += 360;
    return turn;
}

double sineOfDegrees(double degrees)
{
    const double turn = turnOf(degrees);
    if (turn == 0 || turn == 180)
        return 0;
    if (turn == 90)
        return 1;
    if (turn == 270)
        return -1;
    return std::sin(toRadians(turn));
}

double cosineOfDegrees(double degrees) { return sineOfDegrees(degrees + 90); }

} // namespace

CalculatorEngine::CalculatorEngine(char decimalSeparator) : separator_(decimalSeparator)
{
    allClear();
}

std::string CalculatorEngine::zeroPoint() const { return std::string("0") + separator_; }
std::string CalculatorEngine::errorValue() const { return std::string("E") + separator_; }

bool CalculatorEngine::isError() const { return entry_ == "E" || entry_ == errorValue(); }

bool CalculatorEngine::displayCanBeCopied() const { return display_.find('E') == std::string::npos; }

void CalculatorEngine::dropTrailingSeparator()
{
    if (!entry_.empty() && entry_.back() == separator_)
        entry_.pop_back();
}

void CalculatorEngine::setError()
{
    entry_ = errorValue();
    display_ = errorValue();
}

std::optional<double> CalculatorEngine::parseValue(std::string_view text)
{
    if (hasFraction(text) && text.find('E') == std::string_view::npos) {
        const auto fraction = parseFractionText(text, separator_);
        if (!fraction)
            return std::nullopt;
        denominator_ = fraction->denominator;
        return fraction->value;
    }
    return parseCalculatorNumber(text, separator_);
}

// ---------------------------------------------------------------------------------------------
// Keys

CalculatorEngine::KeyOutcome CalculatorEngine::handleKey(int key)
{
    if (key == 'a' || key == 'A' || key == kKeyCtrlY) {
        clearEntry();
        invPending_ = false;
        return KeyOutcome::Done;
    }
    if (key == kKeyEscape) {
        allClear();
        return KeyOutcome::Done;
    }
    if (isError())
        return KeyOutcome::Ignored;
    if (key == 'i' || key == 'I') {
        toggleInv();
        return KeyOutcome::Done;
    }

    KeyOutcome outcome = KeyOutcome::Done;
    if (key >= '0' && key <= '9') {
        digit(key - '0');
    } else if (key == static_cast<unsigned char>(separator_)) {
        point();
    } else {
        switch (key) {
        case '+': operatorKey(Operator::Add); break;
        case '-': operatorKey(Operator::Subtract); break;
        case '*': operatorKey(Operator::Multiply); break;
        case '/': operatorKey(Operator::Divide); break;
        case kKeyEnter:
        case 'l': operatorKey(Operator::Equals); break;
        case '(': openBracket(); break;
        case ')': closeBracket(); break;
        case 'e': case 'E': exp(); break;
        case 'r': case 'R': cubeRoot(); break;
        case 'y': case 'Y': operatorKey(Operator::Power); break;
        case 'z': case 'Z': operatorKey(Operator::Root); break;
        case 'x': case 'X': factorial(); break;
        case 'h': case 'H': expKey(); break;
        case 'f': case 'F': fractionKey(); break;
        case 'g': case 'G': functionKey(Function::Reciprocal); break;
        case 'd': case 'D': functionKey(Function::Square); break;
        case 'q': case 'Q': functionKey(Function::SquareRoot); break;
        case 's': case 'S': functionKey(Function::Sine); break;
        case 'c': case 'C': functionKey(Function::Cosine); break;
        case 't': case 'T': functionKey(Function::Tangent); break;
        case 'u': case 'U': changeSign(); break;
        case 'L': memoryExchange(); break;
        case 'v': case 'V': memoryClear(); break;
        case 'b': case 'B': memoryAdd(); break;
        case 'n': case 'N': memoryRecall(); break;
        case 'm': case 'M': memoryIn(); break;
        case 'p': case 'P': functionKey(Function::Pi); break;
        case '%': functionKey(Function::Percent); break;
        case '_': break;   // the two unlabelled keys of the top row
        case kKeyCtrlC: outcome = KeyOutcome::CopyDisplay; break;
        case kKeyCtrlV: outcome = KeyOutcome::PasteValue; break;
        default: outcome = KeyOutcome::Ignored; break;
        }
    }
    invPending_ = false;
    return outcome;
}

void CalculatorEngine::toggleInv() { invPending_ = !invPending_; }

// ---------------------------------------------------------------------------------------------
// Typing a number

void CalculatorEngine::digit(int value)
{
    if (isError() || value < 0 || value > 9)
        return;
    const char d = static_cast<char>('0' + value);

    if (exponentEntry_) {
        // The exponent keeps its last two digits: 1.5E+03 then 4 gives 1.5E+34.
        const std::size_t e = entry_.find('E');
        std::string exponentDigits;
        for (std::size_t i = e + 2; i < entry_.size(); ++i) {
            if (entry_[i] >= '0' && entry_[i] <= '9')
                exponentDigits += entry_[i];
        }
        const char previous = exponentDigits.empty() ? '0' : exponentDigits.back();
        entry_ = entry_.substr(0, e + 2) + previous + d + ' ';
        state_ = CalcState::Nums;
        refreshDisplay(false);
        return;
    }

    const std::string bare(1, separator_);
    if (state_ == CalcState::Nums) {
        if (entry_ == zeroPoint() || entry_ == "0")
            entry_ = zeroPoint();
    } else {
        entry_ = bare;
        pointEntered_ = false;
        fractionParts_ = 0;
    }
    if (entry_ == bare)
        entry_ = zeroPoint();

    if (!hasFraction(entry_)) {
        if (entry_.empty())
            entry_ = "0";
        const auto current = parseCalculatorNumber(entry_, separator_);
        if (d == '0' && entry_.size() == 9 && current && *current == 0)
            return;
    }
    const std::size_t limit = !entry_.empty() && entry_.front() == separator_ ? kMaxEntryCharacters - 1
                                                                             : kMaxEntryCharacters;
    if (entry_.size() >= limit)
        return;
    if (entry_.find(separator_) == std::string::npos)
        entry_ += separator_;
    if (hasFraction(entry_)) {
        // Numerators and denominators are typed with up to three digits.
        const std::string part = leadingNumberText(entry_.substr(entry_.rfind(kFractionSeparator) + 1),
                                                   ExponentLetter::Ends, separator_);
        const auto partValue = parseCalculatorNumber(part, separator_);
        if (part.size() > 3 || !partValue || *partValue > 99)
            return;
    }

    const std::string leading = leadingNumberText(entry_, ExponentLetter::Ends, separator_);
    const auto leadingValue = parseCalculatorNumber(leading, separator_);
    if ((!leadingValue || *leadingValue == 0) && !pointEntered_) {
        entry_ = std::string(1, d);
    } else if (pointEntered_) {
        if (entry_.back() == ' ')
            entry_.pop_back();
        entry_ += d;
    } else if (entry_.back() == separator_) {
        entry_.insert(entry_.size() - 1, 1, d);
    } else {
        entry_ += d;
    }
    state_ = CalcState::Nums;
    refreshDisplay(false);
}

void CalculatorEngine::point()
{
    // No point inside a fraction or an exponent, and only one per number.
    if (isError() || hasFraction(entry_) || pointEntered_ || exponentEntry_)
        return;
    pointEntered_ = true;
    if (state_ != CalcState::Nums)
        entry_ = zeroPoint();
    dropTrailingSeparator();
    entry_ += separator_;
    state_ = CalcState::Nums;
    decimalOnly_ = true;
    refreshDisplay(false);
}

void CalculatorEngine::exp()
{
    if (isError() || exponentEntry_ || fractionParts_ > 0 || hasFraction(entry_))
        return;
    // A value already in E notation has its exponent.
    if (entry_.find('E') != std::string::npos || entry_.size() >= 9)
        return;
    const auto value = parseCalculatorNumber(entry_, separator_);
    if (!value || *value == 0)
        return;
    dropTrailingSeparator();
    exponentEntry_ = true;
    entry_ += "E+00";
    decimalOnly_ = true;
    refreshDisplay(false);
}

void CalculatorEngine::changeSign()
{
    if (isError() || entry_.empty() || entry_ == zeroPoint() || entry_ == "0" || entry_ == std::string(1, separator_))
        return;
    if (exponentEntry_) {
        const std::size_t e = entry_.find('E');
        if (e + 1 < entry_.size())
            entry_[e + 1] = entry_[e + 1] == '-' ? '+' : '-';
    } else if (entry_.front() == '-') {
        entry_.erase(0, 1);
    } else {
        entry_.insert(0, 1, '-');
    }
    refreshDisplay(state_ == CalcState::Nums ? false : lastRefreshWasResult_);
}

void CalculatorEngine::fractionKey()
{
    if (isError() || state_ != CalcState::Nums || pointEntered_ || exponentEntry_ || fractionParts_ >= 2)
        return;
    const std::string leading = leadingNumberText(entry_, ExponentLetter::Ends, separator_);
    const auto leadingValue = parseCalculatorNumber(leading, separator_);
    if (!hasFraction(entry_) && (!leadingValue || *leadingValue == 0))
        return;
    std::string typed = entry_;
    if (!typed.empty() && typed.back() == separator_)
        typed.pop_back();
    if (typed.empty() || typed.back() == kFractionSeparator || typed.size() >= 9)
        return;
    fractionMode_ = true;
    entry_ = typed + kFractionSeparator + separator_;
    ++fractionParts_;
    refreshDisplay(false);
}

// ---------------------------------------------------------------------------------------------
// Operators and brackets

void CalculatorEngine::countOperand() { operandCount_ = std::min(operandCount_ + 1, 2); }

void CalculatorEngine::operatorKey(Operator op)
{
    if (isError())
        return;
    runOperator(op, false);
}

void CalculatorEngine::runOperator(Operator op, bool fromBracket)
{
    exponentEntry_ = false;
    if (state_ == CalcState::Nums || state_ == CalcState::Value)
        countOperand();
    dropTrailingSeparator();

    if (operandCount_ == 1) {
        const auto value = parseValue(entry_);
        if (!value)
            return setError();
        accumulator_ = *value;
        previousDenominator_ = denominator_;
    } else if (operandCount_ == 2) {
        const auto value = parseValue(entry_);
        if (!value)
            return setError();
        operand_ = *value;
        const auto combined = combine(pendingOperator_, accumulator_, operand_);
        if (!combined)
            return setError();
        accumulator_ = *combined;
        entry_ = calculatorNumberText(accumulator_, separator_);
        previousDenominator_ = denominator_;
        operandCount_ = 1;
        showFractionForm();
    }
    if (op == Operator::Equals)
        showFractionForm();

    if (op == Operator::Equals && !fromBracket && !brackets_.empty()) {
        // The calculation above finished the innermost bracket; every other level finishes its
        // own before handing its value outwards, and the outermost one is completed last.
        closeLevel(false);
        while (!brackets_.empty() && !isError())
            closeLevel(true);
        if (isError())
            return setError();
        runOperator(Operator::Equals, true);
        if (isError())
            return setError();
    }

    state_ = CalcState::Operator;
    pendingOperator_ = op;
    pointEntered_ = false;
    exponentEntry_ = false;
    fractionParts_ = 0;
    if (!fromBracket)
        refreshDisplay(true);
}

// Rewrites a decimal result as a fraction while fractions are in use.
void CalculatorEngine::showFractionForm()
{
    // Small results arrive in E notation (1À96059601 is 1.04102040816327E-08); typed exponents
    // never get here, since EXP switches fractions off.
    if (!fractionArithmetic() || hasFraction(entry_))
        return;
    const auto value = parseCalculatorNumber(entry_, separator_);
    if (!value)
        return;
    if (const auto fraction = fractionTextOf(*value, denominator_, separator_))
        entry_ = *fraction;
}

std::optional<double> CalculatorEngine::combine(std::optional<Operator> op, double left, double right)
{
    std::optional<double> result;
    if (!op) {
        // Nothing pending: a value that follows another (a number typed over a function's result)
        // replaces it, as on a pocket calculator.
        return right;
    }
    switch (*op) {
    case Operator::Divide: {
        if (right == 0)
            return std::nullopt;
        const double leftNumerator = left * previousDenominator_;
        const double rightNumerator = right * denominator_;
        if (fractionArithmetic() && isExactWhole(leftNumerator, kExactFactorLimit)
            && isExactWhole(rightNumerator, kExactFactorLimit) && isExactWhole(denominator_, kExactFactorLimit)
            && isExactWhole(previousDenominator_, kExactFactorLimit)) {
            // (a / p) / (b / d) = (a * d) / (p * b), kept exact as whole numbers.
            long long numerator = std::llround(leftNumerator) * std::llround(denominator_);
            long long below = std::llround(previousDenominator_) * std::llround(rightNumerator);
            if (below < 0) {
                below = -below;
                numerator = -numerator;
            }
            const long long common = std::max(1LL, greatestCommonDivisor(numerator, below));
            denominator_ = static_cast<double>(below / common);
            result = static_cast<double>(numerator / common) / denominator_;
        } else {
            result = left / right;
        }
        break;
    }
    case Operator::Add:
    case Operator::Subtract: {
        const double common = denominator_ * previousDenominator_;
        const double leftScaled = left * common;
        const double rightScaled = right * common;
        const double sign = *op == Operator::Add ? 1 : -1;
        if (fractionArithmetic() && isExactWhole(common, kExactSumLimit) && isExactWhole(leftScaled, kExactSumLimit)
            && isExactWhole(rightScaled, kExactSumLimit)) {
            const long long numerator = std::llround(leftScaled) + static_cast<long long>(sign) * std::llround(rightScaled);
            const long long below = std::llround(common);
            const long long divisor = std::max(1LL, greatestCommonDivisor(numerator, below));
            denominator_ = static_cast<double>(below / divisor);
            result = static_cast<double>(numerator / divisor) / denominator_;
        } else {
            result = left + sign * right;
        }
        break;
    }
    case Operator::Multiply:
        result = left * right;
        denominator_ *= previousDenominator_;
        break;
    case Operator::Equals:
        result = right;
        break;
    case Operator::Power:
        result = std::pow(left, right);
        break;
    case Operator::Root:
        if (right == 0)
            return std::nullopt;
        result = std::pow(left, 1 / right);
        break;
    }
    if (!result || !std::isfinite(*result))
        return std::nullopt;
    return result;
}

void CalculatorEngine::openBracket()
{
    if (isError())
        return;
    if (bracketDepth() >= kMaxBracketDepth)
        return setError();
    dropTrailingSeparator();
    brackets_.push_back({entry_, pendingOperator_, previousDenominator_});
    entry_ = zeroPoint();
    operandCount_ = 0;
    accumulator_ = 0;
    operand_ = 0;
    pendingOperator_.reset();
    // A fresh number starts inside the bracket.
    state_ = CalcState::Operator;
    pointEntered_ = false;
    exponentEntry_ = false;
    fractionParts_ = 0;
    char level[4];
    std::snprintf(level, sizeof level, "%02d", bracketDepth());
    display_ = std::string("[") + level + std::string(16, ' ') + zeroPoint();
}

void CalculatorEngine::closeBracket()
{
    if (isError())
        return;
    if (brackets_.empty()) {
        refreshDisplay(lastRefreshWasResult_);
        return;
    }
    closeLevel(true);
    if (isError())
        return setError();
    refreshDisplay(true);
}

// The bracket's value becomes the right operand of the operation that was pending when the bracket
// opened, with the entry saved then as its left operand. The operation itself is carried out by
// the next operator or equals, so the display and the entry keep showing the bracket's value.
void CalculatorEngine::closeLevel(bool finishCalculation)
{
    if (finishCalculation) {
        runOperator(Operator::Equals, true);
        if (isError())
            return;
    }
    dropTrailingSeparator();
    const std::string bracketValue = entry_;
    const double bracketDenominator = denominator_;
    const BracketLevel level = brackets_.back();
    brackets_.pop_back();

    if (level.pendingOperator) {
        const auto left = parseValue(level.entry);
        if (!left)
            return setError();
        accumulator_ = *left;
        previousDenominator_ = hasFraction(level.entry) ? denominator_ : level.previousDenominator;
        denominator_ = bracketDenominator;
        pendingOperator_ = level.pendingOperator;
        operandCount_ = 1;
    } else {
        pendingOperator_.reset();
        operandCount_ = 0;
    }
    entry_ = bracketValue;
    state_ = CalcState::Value;
    pointEntered_ = false;
    fractionParts_ = 0;
}

// ---------------------------------------------------------------------------------------------
// One-operand keys

// Reads the value the key works on; a fraction turns into its decimal value first.
bool CalculatorEngine::beginOneOperandKey(double& x)
{
    if (isError())
        return false;
    if (hasFraction(entry_)) {
        const auto value = parseValue(entry_);
        if (!value) {
            setError();
            return false;
        }
        entry_ = calculatorNumberText(*value, separator_);
        fractionMode_ = false;
    }
    const auto value = parseValue(entry_);
    if (!value) {
        setError();
        return false;
    }
    x = *value;
    return true;
}

void CalculatorEngine::finishOneOperandKey(std::optional<double> value)
{
    if (!value || !std::isfinite(*value)) {
        invPending_ = false;
        return setError();
    }
    finishOneOperandKey(calculatorNumberText(*value, separator_));
}

void CalculatorEngine::finishOneOperandKey(const std::string& text)
{
    entry_ = text;
    exponentEntry_ = false;
    state_ = CalcState::Function;
    countOperand();
    pointEntered_ = true;
    invPending_ = false;
    refreshDisplay(true);
}

// The % key works as on a pupil's pocket calculator: with an addition or a subtraction pending,
// x % is x per cent of the left operand, so 200 + 10 % = gives 220 and 200 - 10 % = gives 180;
// otherwise x % is x / 100, so 200 x 10 % = gives 20 and 200 / 10 % = gives 2000, and 50 % alone
// gives 0.5. The key only replaces the entry; = (or the next operator) completes the sum.
std::optional<double> CalculatorEngine::percentOf(double x) const
{
    const bool ofLeftOperand = operandCount_ >= 1 && pendingOperator_
                               && (*pendingOperator_ == Operator::Add || *pendingOperator_ == Operator::Subtract);
    return ofLeftOperand ? accumulator_ * x / 100 : x / 100;
}

void CalculatorEngine::functionKey(Function function)
{
    double x = 0;
    if (!beginOneOperandKey(x))
        return;
    const bool inverse = invPending_;
    exponentEntry_ = false;

    switch (function) {
    case Function::Reciprocal:
        decimalOnly_ = true;
        return finishOneOperandKey(x == 0 ? std::nullopt : std::optional<double>(1 / x));
    case Function::Square:
        decimalOnly_ = true;
        return finishOneOperandKey(x * x);
    case Function::SquareRoot:
        if (!entry_.empty() && entry_.front() == '-')
            return finishOneOperandKey(std::nullopt);
        if (x == 0) {
            state_ = CalcState::Nums;
            invPending_ = false;
            return refreshDisplay(false);
        }
        decimalOnly_ = true;
        return finishOneOperandKey(std::sqrt(x));
    case Function::Percent:
        decimalOnly_ = true;
        return finishOneOperandKey(percentOf(x));
    case Function::Pi:
        return finishOneOperandKey(kPi);
    case Function::Sine:
        decimalOnly_ = true;
        if (inverse) {
            if (x == -1)
                return finishOneOperandKey(std::string("-90"));
            if (x == 1)
                return finishOneOperandKey(std::string("90"));
            if (x < -1 || x > 1)
                return finishOneOperandKey(std::nullopt);
            return finishOneOperandKey(toDegrees(std::atan(x / std::sqrt(1 - x * x))));
        }
        if (x > kTrigonometryLimit || x < -kTrigonometryLimit)
            return finishOneOperandKey(std::nullopt);
        return finishOneOperandKey(sineOfDegrees(x));
    case Function::Cosine:
        if (inverse) {
            if (x == -1)
                return finishOneOperandKey(std::string("180"));
            if (x == 1)
                return finishOneOperandKey(std::string("0"));
            if (x == 0)
                return finishOneOperandKey(std::string("90"));
            if (x < -1 || x > 1)
                return finishOneOperandKey(std::nullopt);
            return finishOneOperandKey(toDegrees(std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0)));
        }
        if (x > kTrigonometryLimit || x < -kTrigonometryLimit)
            return finishOneOperandKey(std::nullopt);
        return finishOneOperandKey(cosineOfDegrees(x));
    case Function::Tangent: {
        decimalOnly_ = true;
        if (inverse)
            return finishOneOperandKey(toDegrees(std::atan(x)));
        if (x > kTrigonometryLimit || x < -kTrigonometryLimit)
            return finishOneOperandKey(std::nullopt);
        // Undefined at every odd quarter turn, not only at 90.
        const double turn = turnOf(x);
        if (turn == 90 || turn == 270)
            return finishOneOperandKey(std::nullopt);
        if (turn == 0 || turn == 180)
            return finishOneOperandKey(0.0);
        return finishOneOperandKey(std::tan(toRadians(turn)));
    }
    }
}

void CalculatorEngine::cubeRoot()
{
    double x = 0;
    if (!beginOneOperandKey(x))
        return;
    if (x == 0) {
        invPending_ = false;
        return refreshDisplay(lastRefreshWasResult_);
    }
    decimalOnly_ = true;
    // cbrt gives exact roots of cubes (27 gives 3), which later arithmetic relies on.
    finishOneOperandKey(std::cbrt(x));
}

void CalculatorEngine::expKey()
{
    double x = 0;
    if (!beginOneOperandKey(x))
        return;
    decimalOnly_ = true;
    if (x < -kExponentialLimit)
        return finishOneOperandKey(std::string("0"));
    if (x > kExponentialLimit)
        return finishOneOperandKey(std::nullopt);
    finishOneOperandKey(std::exp(x));
}

void CalculatorEngine::factorial()
{
    double x = 0;
    if (!beginOneOperandKey(x))
        return;
    decimalOnly_ = true;
    if (x < 0 || x > kLargestFactorial || x != std::floor(x))
        return finishOneOperandKey(std::nullopt);
    double product = 1;
    for (int i = 2; i <= static_cast<int>(x); ++i)
        product *= i;
    finishOneOperandKey(product);
}

// ---------------------------------------------------------------------------------------------
// Memory

void CalculatorEngine::memoryIn()
{
    if (isError())
        return;
    const auto value = parseValue(entry_);
    if (!value)
        return setError();
    memory_ = calculatorNumberText(*value, separator_);
    state_ = CalcState::Value;
    refreshDisplay(lastRefreshWasResult_);
}

void CalculatorEngine::memoryRecall()
{
    if (isError())
        return;
    entry_ = memory_.empty() ? std::string("0") : memory_;
    state_ = CalcState::Value;
    pointEntered_ = false;
    exponentEntry_ = false;
    fractionParts_ = 0;
    refreshDisplay(true);
}

void CalculatorEngine::memoryAdd()
{
    if (isError())
        return;
    const auto value = parseValue(entry_);
    const auto stored = parseCalculatorNumber(memory_, separator_);
    if (!value || !stored)
        return setError();
    const double sum = *stored + *value;
    if (!std::isfinite(sum))
        return setError();
    memory_ = calculatorNumberText(sum, separator_);
    state_ = CalcState::Value;
    refreshDisplay(lastRefreshWasResult_);
}

// Clearing the memory leaves the entry and its state alone: the number on the display is still the
// operand of the next operator.
void CalculatorEngine::memoryClear()
{
    if (isError())
        return;
    memory_ = "0";
    refreshDisplay(lastRefreshWasResult_);
}

void CalculatorEngine::memoryExchange()
{
    if (isError())
        return;
    const auto value = parseValue(entry_);
    if (!value)
        return setError();
    entry_ = memory_.empty() ? std::string("0") : memory_;
    memory_ = calculatorNumberText(*value, separator_);
    fractionMode_ = false;
    denominator_ = 1;
    fractionParts_ = 0;
    pointEntered_ = false;
    exponentEntry_ = false;
    state_ = CalcState::Value;
    refreshDisplay(true);
}

// ---------------------------------------------------------------------------------------------
// Clearing

void CalculatorEngine::clearEntry()
{
    if (isError()) {
        state_ = CalcState::ClearedError;
        return;
    }
    entry_ = zeroPoint();
    pointEntered_ = false;
    fractionMode_ = false;
    decimalOnly_ = false;
    exponentEntry_ = false;
    fractionParts_ = 0;
    state_ = CalcState::ClearedEntry;
    refreshDisplay(false);
}

void CalculatorEngine::allClear()
{
    brackets_.clear();
    entry_ = zeroPoint();
    accumulator_ = 0;
    operand_ = 0;
    pendingOperator_.reset();
    operandCount_ = 0;
    pointEntered_ = false;
    exponentEntry_ = false;
    fractionMode_ = false;
    decimalOnly_ = false;
    fractionParts_ = 0;
    denominator_ = 1;
    previousDenominator_ = 1;
    invPending_ = false;
    state_ = CalcState::None;
    refreshDisplay(false);
}

// ---------------------------------------------------------------------------------------------
// Values from outside

bool CalculatorEngine::acceptValue(std::string_view value, bool carriesUnitCode)
{
    if (isError())
        return false;
    std::string text(value);
    if (carriesUnitCode) {
        // The unit code starts with "<" or ">", so in a comma locale the comma inside the number
        // is not mistaken for the one before the unit.
        std::size_t unit = text.find(",<");
        const std::size_t after = text.find(",>");
        unit = std::min(unit, after);
        if (unit == std::string::npos)
            unit = text.find(',');
        if (unit != std::string::npos)
            text.resize(unit);
    }
    text = standardFormToE(text);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    if (text.empty() || !parseCalculatorNumber(text, separator_))
        return false;
    if (text.find(separator_) == std::string::npos && text.find('.') == std::string::npos)
        text += separator_;
    entry_ = text;
    state_ = entry_ == zeroPoint() ? CalcState::None : CalcState::Value;
    pointEntered_ = false;
    exponentEntry_ = false;
    fractionParts_ = 0;
    refreshDisplay(true);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Display

void CalculatorEngine::refreshDisplay(bool result)
{
    lastRefreshWasResult_ = result;
    if (entry_.empty() || entry_ == std::string(1, separator_)) {
        display_ = zeroPoint();
        return;
    }
    if (hasFraction(entry_)) {
        display_ = entry_;
        if (display_.find(separator_) == std::string::npos)
            display_ += separator_;
        return;
    }
    if (isError()) {
        setError();
        return;
    }
    if (exponentEntry_ && entry_.size() > 13)
        exponentEntry_ = false;
    if (exponentEntry_) {
        display_ = CalculatorDisplayText::forExponentEntry(entry_, separator_);
        return;
    }
    dropTrailingSeparator();
    const CalculatorDisplayText shown = CalculatorDisplayText::forNumber(entry_, result, separator_);
    switch (shown.kind) {
    case CalculatorDisplayText::Kind::Text:
        display_ = shown.text;
        break;
    case CalculatorDisplayText::Kind::Unchanged:
        break;
    case CalculatorDisplayText::Kind::Error:
        setError();
        break;
    }
}
