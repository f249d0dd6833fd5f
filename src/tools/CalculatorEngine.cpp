/*
 * Turns key codes into calculator actions and keeps display_ in step with them. handleKey sends
 * each key to a method that either edits the typed entry (entry_), applies an operator or bracket,
 * runs a one-operand function or works on the memory; most of these end in refreshDisplay, which
 * builds display_ from the entry text through CalculatorDisplayText. Binary operations are held as
 * accumulator_, pendingOperator_ and operandCount_: when a second operand is counted, combine
 * applies the pending operator and its result becomes the new entry and left operand. Fractions
 * travel as a decimal value plus denominator_ and previousDenominator_, so that combine can keep
 * sums, differences and quotients exact while fractionArithmetic() holds. Brackets push the entry,
 * pending operator and previous denominator onto brackets_ and restore them when closed, and every
 * failure goes through setError, after which handleKey only answers the clear keys.
 */
#include "tools/CalculatorEngine.h"
#include "tools/CalculatorDisplayText.h"
#include "tools/CalculatorFractions.h"
#include "tools/CalculatorNumbers.h"
#include "tools/NumberTexts.h"
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Four times the arc tangent of 1 is pi to double precision, with no platform constant needed.
const double kPi = 4.0 * std::atan(1.0);
constexpr char kFractionSeparator = NumberCodes::byte(NumberCodes::kFractionSeparator);
// functionKey turns sine, cosine and tangent of angles beyond plus or minus 1439 degrees into an
// error.
constexpr double kTrigonometryLimit = 1439;   // four turns either way
// e to the power 230 is about 7.7E99, the last size whose exponent still has two digits, so expKey
// gives an error above the limit and 0 below its negative.
constexpr double kExponentialLimit = 230;
// 69! is about 1.7E98 and 70! about 1.2E100, so 69 is the largest factorial whose exponent fits
// two display digits.
constexpr double kLargestFactorial = 69;

// Fraction arithmetic works on whole numbers; beyond these sizes their products would overflow, and
// the result could not be shown as a fraction anyway, so the decimal arithmetic takes over.
constexpr double kExactFactorLimit = 1e9;
// A sum compares scaled numerators of at most 1e15 each, so their sum stays near 2e15, below 2^53,
// where doubles still hold every whole number; two factors of at most 1e9 multiply to at most
// 1e18, inside long long.
constexpr double kExactSumLimit = 1e15;

// The whole-number conversions below (llround) are taken only when this holds for every value
// involved, so the long long arithmetic cannot overflow.
bool isExactWhole(double value, double limit) { return std::abs(value) <= limit && isNearlyWhole(value); }

// Any occurrence of the fraction separator byte counts, wherever it stands in the text.
bool hasFraction(std::string_view text) { return text.find(kFractionSeparator) != std::string_view::npos; }

double toRadians(double degrees) { return degrees * kPi / 180; }
double toDegrees(double radians) { return radians * 180 / kPi; }

// The angle reduced to one turn, so that the quarter turns come out exact: sin 180 is 0, not the
// 1.2E-16 that a radian conversion leaves behind, which pupils would read as a wrong answer.
double turnOf(double degrees)
{
    // fmod keeps the sign of its first argument, so -90 gives -90, which the next step moves to
    // 270; the result always lies in [0, 360).
    double turn = std::fmod(degrees, 360.0);
    if (turn < 0)
        turn += 360;
    return turn;
}

// Only the four exact quarter turns bypass std::sin; every other angle is converted from its
// reduced turn, so 450 is computed as 90 and 390 as the radians of 30.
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

// cos x equals sin(x + 90), so cosine gets the same exact quarter turns: cos 90 becomes sin 180,
// which returns exactly 0.
double cosineOfDegrees(double degrees) { return sineOfDegrees(degrees + 90); }

} // namespace

// allClear sets every field of the calculation to its start state and builds the first display.
CalculatorEngine::CalculatorEngine(char decimalSeparator) : separator_(decimalSeparator), entry_(decimalSeparator)
{
    allClear();
}

bool CalculatorEngine::isError() const { return entry_.isError(); }

bool CalculatorEngine::displayCanBeCopied() const { return display_.find('E') == std::string::npos; }

// The entry takes its error state first, so display_ copies the error text that the entry now
// holds.
void CalculatorEngine::setError()
{
    entry_.setError();
    display_ = entry_.text();
}

// Besides returning the value, a fraction text sets denominator_ from its denominator; a plain
// number leaves denominator_ untouched, and callers such as runOperator rely on reading it right
// after this call.
std::optional<double> CalculatorEngine::parseValue(std::string_view text)
{
    // A text containing E is read as an ordinary number even if it holds the fraction separator
    // byte.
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
    // The clear keys come before the error check, so they are the only keys that act while the
    // error is shown; clearing the entry also drops a pending INV.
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
    // INV returns before the reset at the end, so it stays pending for exactly the next key.
    if (key == 'i' || key == 'I') {
        toggleInv();
        return KeyOutcome::Done;
    }

    // Ignored tells the caller the key did nothing; CopyDisplay and PasteValue are left for the
    // caller to carry out.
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
        // Lower-case l is a second equals key; upper-case L is memory exchange.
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
        // These keys are accepted as Done and change nothing.
        case '_': break;   // the two unlabelled keys of the top row
        case kKeyCtrlC: outcome = KeyOutcome::CopyDisplay; break;
        case kKeyCtrlV: outcome = KeyOutcome::PasteValue; break;
        default: outcome = KeyOutcome::Ignored; break;
        }
    }
    // Any key handled here, even an ignored one, uses up a pending INV.
    invPending_ = false;
    return outcome;
}

void CalculatorEngine::toggleInv() { invPending_ = !invPending_; }

// ---------------------------------------------------------------------------------------------
// Typing a number

void CalculatorEngine::digit(int value)
{
    // The entry reports whether it took the digit; a refused digit leaves the display as it is.
    if (entry_.digit(value))
        refreshDisplay(false);
}

void CalculatorEngine::point()
{
    if (!entry_.point())
        return;
    // Only clearEntry and allClear set decimalOnly_ back, so one decimal point keeps fraction
    // arithmetic off for the rest of the calculation.
    decimalOnly_ = true;
    refreshDisplay(false);
}

void CalculatorEngine::exp()
{
    if (!entry_.exponent())
        return;
    decimalOnly_ = true;
    refreshDisplay(false);
}

void CalculatorEngine::changeSign()
{
    // A computed value keeps its form (standard form stays standard form) when its sign changes.
    if (entry_.changeSign())
        refreshDisplay(entry_.state() == CalcState::Nums ? false : lastRefreshWasResult_);
}

void CalculatorEngine::fractionKey()
{
    // fractionMode_ stays on until beginOneOperandKey, memoryExchange or a clear turns it off.
    if (!entry_.fractionSeparator())
        return;
    fractionMode_ = true;
    refreshDisplay(false);
}

// ---------------------------------------------------------------------------------------------
// Operators and brackets

void CalculatorEngine::countOperand() { operandCount_ = std::min(operandCount_ + 1, 2); }

void CalculatorEngine::operatorKey(Operator op)
{
    if (isError())
        return;
    // Powers and roots leave the fractions behind: their results are shown as decimals.
    if (op == Operator::Power || op == Operator::Root)
        decimalOnly_ = true;
    runOperator(op, false);
}

// Counts the entry as an operand if it is new, combines two operands under the pending operator,
// then makes op the pending operator; fromBracket, used by the bracket code, skips the refresh and
// the closing of open brackets.
void CalculatorEngine::runOperator(Operator op, bool fromBracket)
{
    entry_.endExponentEntry();
    // After an operator the state is Operator, so pressing + twice counts the entry only once;
    // countOperand also caps the count at two.
    if (entry_.state() == CalcState::Nums || entry_.state() == CalcState::Value)
        countOperand();
    entry_.dropTrailingSeparator();

    // For 3 + 4 *: at + the count is 1 and the accumulator becomes 3; at * the count is 2, Add
    // gives 7, the count drops back to 1 and * becomes pending.
    if (operandCount_ == 1) {
        const auto value = parseValue(entry_.text());
        if (!value)
            return setError();
        accumulator_ = *value;
        // The left operand's denominator is kept apart, since parsing the right operand overwrites
        // denominator_.
        previousDenominator_ = denominator_;
    } else if (operandCount_ == 2) {
        const auto value = parseValue(entry_.text());
        if (!value)
            return setError();
        operand_ = *value;
        const auto combined = combine(pendingOperator_, accumulator_, operand_);
        if (!combined)
            return setError();
        accumulator_ = *combined;
        entry_.showValue(calculatorNumberText(accumulator_, separator_), entry_.state());
        previousDenominator_ = denominator_;
        // One operand remains: the result is the left operand of the next operator.
        operandCount_ = 1;
        showFractionForm();
    }
    if (op == Operator::Equals)
        showFractionForm(true);

    // Equals with brackets still open closes all of them; fromBracket stops the inner calls to
    // runOperator from running this loop again.
    if (op == Operator::Equals && !fromBracket && !brackets_.empty()) {
        // The calculation above finished the innermost bracket; every other level finishes its
        // own before handing its value outwards, and the outermost one is completed last.
        closeLevel(false);
        while (!brackets_.empty() && !isError())
            closeLevel(true);
        if (isError())
            return setError();
        // Once the last level has restored the outermost pending operator, this carries out that
        // outer operation.
        runOperator(Operator::Equals, true);
        if (isError())
            return setError();
    }

    // Ending the number here means the next digit begins a new operand.
    entry_.endNumber(CalcState::Operator);
    pendingOperator_ = op;
    if (!fromBracket)
        refreshDisplay(true);
}

// Rewrites a decimal result as a fraction while fractions are in use; with typedToo ("=") a
// fraction as the pupil typed it is written in lowest terms as well (6À4 becomes 1À1À2).
void CalculatorEngine::showFractionForm(bool typedToo)
{
    // Small results arrive in E notation (1À96059601 is 1.04102040816327E-08); typed exponents
    // never get here, since EXP switches fractions off.
    if (!fractionArithmetic() || (entry_.hasFraction() && !typedToo))
        return;
    // A typed fraction is read with parseValue, which sets denominator_ from it; a decimal result
    // is read plainly, so the denominator that combine left behind stays in place.
    const bool typed = entry_.hasFraction();
    const auto value = typed ? parseValue(entry_.text()) : parseCalculatorNumber(entry_.text(), separator_);
    if (!value)
        return;
    // fractionTextOf works from the value and denominator_; when it gives no text, a typed
    // fraction with a whole value is shown as that whole number.
    if (const auto fraction = fractionTextOf(*value, denominator_, separator_))
        entry_.showValue(*fraction, entry_.state());
    else if (typed && isNearlyWhole(*value))
        entry_.showValue(calculatorNumberText(std::round(*value), separator_), entry_.state()); // 4À2 is 2
}

// Yields nothing for division by zero, a zero root index or a result that is not finite; the exact
// paths also set denominator_ to the denominator of the result.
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
        // A fraction's numerator is its value times its denominator: for 3/4 divided by 1/2, the
        // left numerator is 0.75 * 4 = 3 and the right one 0.5 * 2 = 1; then 3 * 2 = 6 over 4 * 1
        // = 4 reduces by 2 to 3/2, giving denominator 2 and value 1.5.
        const double leftNumerator = left * previousDenominator_;
        const double rightNumerator = right * denominator_;
        if (fractionArithmetic() && isExactWhole(leftNumerator, kExactFactorLimit)
            && isExactWhole(rightNumerator, kExactFactorLimit) && isExactWhole(denominator_, kExactFactorLimit)
            && isExactWhole(previousDenominator_, kExactFactorLimit)) {
            // (a / p) / (b / d) = (a * d) / (p * b), kept exact as whole numbers.
            long long numerator = std::llround(leftNumerator) * std::llround(denominator_);
            long long below = std::llround(previousDenominator_) * std::llround(rightNumerator);
            // Moving the sign to the numerator keeps the denominator positive.
            if (below < 0) {
                below = -below;
                numerator = -numerator;
            }
            // The divisor is at least 1, so the two divisions below can never divide by zero.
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
        // Both values are scaled to the product of their denominators: 1/2 + 1/3 gives common 6,
        // scaled values 3 and 2, numerator 5, and with a divisor of 1 the result is 5/6 with
        // denominator 6.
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
        // The product of the values is already right; only the denominator is carried along, as
        // the unreduced product of the two denominators.
        denominator_ *= previousDenominator_;
        break;
    case Operator::Equals:
        // Equals as the pending operator lets the new value replace the old one.
        result = right;
        break;
    case Operator::Power:
        result = std::pow(left, right);
        break;
    case Operator::Root:
        if (right == 0)
            return std::nullopt;
        // The root of index right is left to the power 1/right; for example, a negative left with
        // an index of 2 gives NaN, which becomes an error below.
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
    // Going deeper than kMaxBracketDepth is an error rather than an ignored key.
    if (bracketDepth() >= kMaxBracketDepth)
        return setError();
    entry_.dropTrailingSeparator();
    // The entry saved here becomes the left operand when closeLevel closes this level.
    brackets_.push_back({entry_.text(), pendingOperator_, previousDenominator_});
    // A fresh number starts inside the bracket.
    entry_.clear(CalcState::Operator);
    operandCount_ = 0;
    accumulator_ = 0;
    operand_ = 0;
    pendingOperator_.reset();
    // The level is written as two digits, so depth 1 shows "[01" followed by sixteen spaces and
    // the zero entry.
    char level[4];
    std::snprintf(level, sizeof level, "%02d", bracketDepth());
    display_ = std::string("[") + level + std::string(16, ' ') + entry_.zeroPoint();
}

void CalculatorEngine::closeBracket()
{
    if (isError())
        return;
    // With no bracket open, ")" only redraws the display in its last form.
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
    // False when runOperator has already completed the innermost bracket's calculation.
    if (finishCalculation) {
        runOperator(Operator::Equals, true);
        if (isError())
            return;
    }
    entry_.dropTrailingSeparator();
    const std::string bracketValue = entry_.text();
    const double bracketDenominator = denominator_;
    // The level is copied before pop_back, which would leave a reference to the back element
    // dangling.
    const BracketLevel level = brackets_.back();
    brackets_.pop_back();

    // With no operation pending at the opening, the bracket's value simply stands as a fresh
    // operand.
    if (level.pendingOperator) {
        const auto left = parseValue(level.entry);
        if (!left)
            return setError();
        accumulator_ = *left;
        // Parsing a fractional saved entry has just set denominator_ to its denominator; otherwise
        // the denominator saved with the level is used.
        previousDenominator_ = hasFraction(level.entry) ? denominator_ : level.previousDenominator;
        // parseValue above may have overwritten denominator_, so the bracket's own denominator is
        // put back as that of the right operand.
        denominator_ = bracketDenominator;
        pendingOperator_ = level.pendingOperator;
        operandCount_ = 1;
    } else {
        pendingOperator_.reset();
        operandCount_ = 0;
    }
    // The Value state makes the next operator count the bracket's value as an operand.
    entry_.showValue(bracketValue, CalcState::Value);
}

// ---------------------------------------------------------------------------------------------
// One-operand keys

// Reads the value the key works on; a fraction turns into its decimal value first.
bool CalculatorEngine::beginOneOperandKey(double& x)
{
    // On a parse failure the error is set and false is returned, so callers only need to return.
    if (isError())
        return false;
    // The fraction is replaced by its decimal text and fraction entry ends, so the value is read a
    // second time from that decimal text.
    if (entry_.hasFraction()) {
        const auto value = parseValue(entry_.text());
        if (!value) {
            setError();
            return false;
        }
        entry_.showValue(calculatorNumberText(*value, separator_), entry_.state());
        fractionMode_ = false;
    }
    const auto value = parseValue(entry_.text());
    if (!value) {
        setError();
        return false;
    }
    x = *value;
    return true;
}

void CalculatorEngine::finishOneOperandKey(std::optional<double> value)
{
    // Any missing or infinite or NaN value becomes the error, so the functions only need to return
    // nothing for an invalid input.
    if (!value || !std::isfinite(*value)) {
        invPending_ = false;
        return setError();
    }
    finishOneOperandKey(calculatorNumberText(*value, separator_));
}

void CalculatorEngine::finishOneOperandKey(const std::string& text)
{
    // The Function state lets a digit typed next replace this result, as combine does with no
    // operator pending.
    entry_.showValue(text, CalcState::Function, true);
    countOperand();
    invPending_ = false;
    refreshDisplay(true);
}

// The % key works as on a pupil's pocket calculator: with an addition or a subtraction pending,
// x % is x per cent of the left operand, so 200 + 10 % = gives 220 and 200 - 10 % = gives 180;
// otherwise x % is x / 100, so 200 x 10 % = gives 20 and 200 / 10 % = gives 2000, and 50 % alone
// gives 0.5. The key only replaces the entry; = (or the next operator) completes the sum.
std::optional<double> CalculatorEngine::percentOf(double x) const
{
    // Both a pending operator and a counted left operand are needed; with only one of them, x is
    // simply divided by 100.
    const bool ofLeftOperand = operandCount_ >= 1 && pendingOperator_
                               && (*pendingOperator_ == Operator::Add || *pendingOperator_ == Operator::Subtract);
    return ofLeftOperand ? accumulator_ * x / 100 : x / 100;
}

void CalculatorEngine::functionKey(Function function)
{
    double x = 0;
    if (!beginOneOperandKey(x))
        return;
    // INV is read before finishOneOperandKey clears it.
    const bool inverse = invPending_;

    switch (function) {
    case Function::Reciprocal:
        decimalOnly_ = true;
        return finishOneOperandKey(x == 0 ? std::nullopt : std::optional<double>(1 / x));
    case Function::Square:
        decimalOnly_ = true;
        return finishOneOperandKey(x * x);
    case Function::SquareRoot:
        if (entry_.text().front() == '-')
            return finishOneOperandKey(std::nullopt);
        // The square root of zero is zero: the entry is kept, set back to Nums, and shown as typed
        // rather than as a result.
        if (x == 0) {
            entry_.setState(CalcState::Nums);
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
            // The arcsine comes from atan(x / sqrt(1 - x^2)) in degrees: 0.5 gives atan(0.577),
            // which is 30; at plus or minus 1 the root would be 0, so those are answered above.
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
            // The arccosine is 90 degrees minus the arcsine: 0.5 gives -30 plus 90, which is 60,
            // and the range runs from 0 to 180.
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
    // The cube root of zero leaves the entry and its display form untouched.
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
    // Below the limit the result is too small for two exponent digits, so it is shown as 0 instead
    // of becoming an error.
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
    // 0 and 1 skip the loop and give 1.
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
    // A fraction is stored as the decimal text of its value, so memory_ always holds number text.
    const auto value = parseValue(entry_.text());
    if (!value)
        return setError();
    memory_ = calculatorNumberText(*value, separator_);
    entry_.setState(CalcState::Value);
    refreshDisplay(lastRefreshWasResult_);
}

void CalculatorEngine::memoryRecall()
{
    if (isError())
        return;
    // An empty memory recalls as 0.
    entry_.showValue(memory_.empty() ? std::string("0") : memory_, CalcState::Value);
    refreshDisplay(true);
}

void CalculatorEngine::memoryAdd()
{
    if (isError())
        return;
    const auto value = parseValue(entry_.text());
    const auto stored = parseCalculatorNumber(memory_, separator_);
    // An unreadable memory text, like an unreadable entry, turns into the error.
    if (!value || !stored)
        return setError();
    const double sum = *stored + *value;
    if (!std::isfinite(sum))
        return setError();
    memory_ = calculatorNumberText(sum, separator_);
    entry_.setState(CalcState::Value);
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
    const auto value = parseValue(entry_.text());
    if (!value)
        return setError();
    entry_.showValue(memory_.empty() ? std::string("0") : memory_, CalcState::Value);
    // The memory takes decimal text, and the entry takes the old memory, which is never a
    // fraction, so the fraction state is reset.
    memory_ = calculatorNumberText(*value, separator_);
    fractionMode_ = false;
    denominator_ = 1;
    refreshDisplay(true);
}

// ---------------------------------------------------------------------------------------------
// Clearing

void CalculatorEngine::clearEntry()
{
    // During an error the entry only moves to ClearedError, and the display keeps the error text.
    if (isError()) {
        entry_.setState(CalcState::ClearedError);
        return;
    }
    entry_.clear(CalcState::ClearedEntry);
    fractionMode_ = false;
    decimalOnly_ = false;
    refreshDisplay(false);
}

// Escape resets the operation, brackets, fraction state and entry but not memory_, so the memory
// survives an all-clear.
void CalculatorEngine::allClear()
{
    brackets_.clear();
    entry_.clear(CalcState::None);
    accumulator_ = 0;
    operand_ = 0;
    pendingOperator_.reset();
    operandCount_ = 0;
    fractionMode_ = false;
    decimalOnly_ = false;
    denominator_ = 1;
    previousDenominator_ = 1;
    invPending_ = false;
    refreshDisplay(false);
}

// ---------------------------------------------------------------------------------------------
// Values from outside

bool CalculatorEngine::acceptValue(std::string_view value, bool carriesUnitCode)
{
    if (isError())
        return false;
    std::string text(value);
    // The value is cut at the first ",<" or ",>", or failing those at the first comma, so
    // "1,5,<..." keeps "1,5".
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
    // Standard form is rewritten in E notation and trailing gaps are dropped before the text is
    // checked as a number.
    text = standardFormToE(text);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    if (text.empty() || !parseCalculatorNumber(text, separator_))
        return false;
    // A whole number gets the separator appended, as typed entries end with one.
    if (text.find(separator_) == std::string::npos && text.find('.') == std::string::npos)
        text += separator_;
    // A pasted zero leaves the entry in its start state.
    const CalcState state = text == entry_.zeroPoint() ? CalcState::None : CalcState::Value;
    entry_.showValue(text, state);
    refreshDisplay(true);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Display

void CalculatorEngine::refreshDisplay(bool result)
{
    // Remembered so that keys which leave the value alone (memory keys, ")" with no bracket) can
    // redraw it in the same form.
    lastRefreshWasResult_ = result;
    const std::string& text = entry_.text();
    if (text.empty() || text == std::string(1, separator_)) {
        display_ = entry_.zeroPoint();
        return;
    }
    // A fraction is shown as typed, only ensuring it ends with the separator.
    if (entry_.hasFraction()) {
        display_ = text;
        if (display_.find(separator_) == std::string::npos)
            display_ += separator_;
        return;
    }
    if (entry_.isError()) {
        setError();
        return;
    }
    // An exponent entry longer than 13 characters is ended and shown as an ordinary number.
    if (entry_.exponentEntry() && text.size() > 13)
        entry_.endExponentEntry();
    if (entry_.exponentEntry()) {
        display_ = CalculatorDisplayText::forExponentEntry(text, separator_);
        return;
    }
    // forNumber takes the number without its trailing separator and adds one to whole numbers
    // itself.
    entry_.dropTrailingSeparator();
    const CalculatorDisplayText shown = CalculatorDisplayText::forNumber(entry_.text(), result, separator_);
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
