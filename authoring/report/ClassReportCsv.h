#pragma once
#include <string>

struct ClassReport;

// The class as CSV for a spreadsheet: a header, then one row per pupil (RFC 4180 quoting, CRLF
// line ends, UTF-8). Files that could not be read are not rows; the tool lists them apart.
std::string classReportCsv(const ClassReport& report);

// A pupil's name as a spreadsheet cell: a name that a spreadsheet would run as a formula (one
// starting with "=", "+", "-", "@", a tab or a carriage return) gets a leading "'".
std::string spreadsheetText(const std::string& name);
