#pragma once
#include <string>
#include <string_view>

// What the calculator display shows for a number: the ten-digit formatting rules of the display,
// kept apart from the engine's key handling so that they can be read (and tested) on their own.
struct CalculatorDisplayText {
    enum class Kind {
        Text,       // show `text`
        Unchanged,  // keep whatever the display shows now
        Error,      // the value does not fit the display: it becomes the error value
    };
    Kind kind = Kind::Text;
    std::string text;

    // Formats a plain or E-notation number without a trailing separator. `result` marks computed
    // values, which switch to standard form as soon as they begin "0.00"; typed entries of up to
    // ten characters are shown as typed.
    //  - E notation, and plain numbers beyond +-9999999999, become standard form with eight
    //    significant digits: E notation rounded half up, plain numbers cut;
    //  - other numbers are cut to ten digits, rounding half up at the first dropped digit;
    //  - standard form is mantissa, exponent gap, a second gap or "-", two exponent digits; an
    //    exponent of 0, -1 or -2 is written as a plain decimal instead, one beyond +-99 is an error;
    //  - a whole number ends with the separator ("120.").
    static CalculatorDisplayText forNumber(std::string_view number, bool result, char decimalSeparator);

    // The display while an exponent is being typed: the entry "1.5E-03 " shows the mantissa,
    // the gap, "-" and 03; a positive exponent shows two gap codes.
    static std::string forExponentEntry(std::string_view entry, char decimalSeparator);
};
