#pragma once
#include <string>

struct ClassReport;

// The class as CSV for a spreadsheet: a header, then one row per pupil (RFC 4180 quoting, CRLF
// line ends, UTF-8). Files that could not be read are not rows; the tool lists them apart.
std::string classReportCsv(const ClassReport& report);
