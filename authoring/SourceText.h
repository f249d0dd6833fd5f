#pragma once
#include <string>
#include <string_view>
#include <vector>

// The readable spelling of course text. Sources are UTF-8; the course stores code-page-1252
// bytes, among them the program's own codes (superscripts, the fraction separator, algebra
// letters, relation signs) that have no readable character of their own. Those are written as
// short escapes in braces, documented in authoring/README.md:
//   {^2} {^-3}   superscript digits and minus          {gap}   the calculator's exponent gap
//   {/}          the fraction separator                {root}  the radical
//   {<=} {>=} {prop} {approx}   relation signs         {A}..{Z} algebra letters
//   {times} {div} {+-} {pound}  ×, ÷, ±, £              {#163}  any byte by its code
//   {{           a literal "{"
class SourceText {
public:
    struct Fault {
        int line = 0;      // 1-based, counted from firstLine
        int column = 0;    // 1-based, in characters
        std::string message;
    };
    struct Result {
        std::string bytes;
        std::vector<Fault> faults;
        bool ok() const { return faults.empty(); }
    };

    // Course bytes from readable text. In a multi-line text every line break (LF or CR LF)
    // becomes CR LF, as scripts store them; a single-line text (a caption) may hold none.
    static Result toCourse(std::string_view utf8, bool multiLine, int firstLine = 1);
    // Readable text from course bytes; toCourse gives the same bytes back. In a multi-line text
    // CR LF becomes a line break; a whitespace character ending a line is written as an escape
    // so that an editor that trims lines cannot change the course.
    static std::string toReadable(std::string_view bytes, bool multiLine);
};
