#pragma once

// The notes about the form of an answer that come before a block's result.
namespace AdviceNotes {
constexpr const char* kUnit =
    "You should always\r"
    "include the unit of measurement.\r"
    "(ie 10#bcm#, #b\xA3#14, 5 #bdays#, 152#bkg#)";
constexpr const char* kDecimalPoint =
    "It is unnecessary to write the decimal point\r"
    "if the answer is an integer, unless you are \r"
    "told to give your answers to a specified\r"
    "number of decimal places.";
constexpr const char* kLeadingZero =
    "Always write a #bzero#\r"
    "before the decimal point\r"
    "if there are no whole units\r"
    "in the number.\r"
    "(ie 0.14, not .14)";
} // namespace AdviceNotes
