/*
 * Runs each number-text conversion on the bytes with both decimal separators and both
 * exponent-letter modes, then converts each result back the other way.
 */
#include "FuzzInput.h"
#include "tools/NumberTexts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzzBytes(data, size);
    for (const char separator : {'.', ','}) {
        (void)leadingNumberText(text, ExponentLetter::Ends, separator);
        (void)leadingNumberText(text, ExponentLetter::Belongs, separator);
    }
    // Only crashes count here; no result is compared.
    const std::string plain = superscriptToPlain(text);
    const std::string raised = plainToSuperscript(text);
    (void)superscriptToPlain(raised);
    (void)plainToSuperscript(plain);
    (void)standardFormToE(text);
    (void)standardFormToE(raised);
    return 0;
}
