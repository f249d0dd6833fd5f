/*
 * Writes and reads the tagged clipboard line and turns it into readable text. parse checks the
 * tag, a comma and a field of decimal digits ending at the next comma; everything after that comma
 * is the value, commas included. decodeToolText, toolTextHasFlag and clipboardDisplayText all go
 * through parse, so plain text is treated alike everywhere.
 */
#include "tools/ToolClipboardText.h"
#include "platform/ClipboardPort.h"
#include <limits>

std::string ToolClipboardText::text() const
{
    std::string out(kTag);
    out += ',';
    out += std::to_string(flags);
    out += ',';
    out += value;
    return out;
}

std::optional<ToolClipboardText> ToolClipboardText::parse(std::string_view text)
{
    // The comma check needs at least one byte past the tag, so the bare tag is taken for plain
    // text.
    if (text.substr(0, kTag.size()) != kTag || text.size() <= kTag.size() || text[kTag.size()] != ',')
        return std::nullopt;
    const std::size_t start = kTag.size() + 1;
    const std::size_t comma = text.find(',', start);
    // comma == start rejects an empty flags field such as "QuorvantaData,,5".
    if (comma == std::string_view::npos || comma == start)
        return std::nullopt;
    long long flags = 0;
    for (std::size_t i = start; i < comma; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        flags = flags * 10 + (c - '0');
        // The check runs after each digit, so a long run of digits stops before it can overflow
        // once it passes 2147483647.
        if (flags > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
    }
    return ToolClipboardText{static_cast<int>(flags), std::string(text.substr(comma + 1))};
}

std::size_t ToolClipboardText::unitSeparator(std::string_view value)
{
    const std::size_t before = value.find(",<");
    const std::size_t after = value.find(",>");
    // Whichever of ",<" and ",>" comes first wins. In "12,5,>cm" that is the comma before ">cm",
    // not the decimal comma.
    const std::size_t marked = std::min(before, after);
    return marked != std::string_view::npos ? marked : value.find(',');
}

std::string decodeToolText(std::string_view text)
{
    const auto tool = ToolClipboardText::parse(text);
    if (!tool)
        return std::string(text);
    const std::string_view value = tool->value;
    const std::size_t limit = ToolClipboardText::kReadableLength;
    const bool withUnit = (tool->flags & ToolTextFlags::Unit) != 0;
    const std::size_t unitComma = ToolClipboardText::unitSeparator(value);

    std::string result;
    // With Number | Unit the number ends at the unit comma. When there is no comma (npos), substr
    // takes the whole value.
    if (tool->flags & ToolTextFlags::Number)
        result = withUnit ? std::string(value.substr(0, unitComma)) : std::string(value.substr(0, limit));
    // FreeText is tested after Number, so when both bits are set the free-text cut wins.
    if (tool->flags & ToolTextFlags::FreeText)
        result = std::string(value.substr(0, limit));
    if (!withUnit)
        return result;

    // Without a unit comma the value itself, up to the limit, is the unit field, which is how a
    // bare unit comes out as its symbol alone.
    const std::string_view unitField =
        unitComma != std::string_view::npos ? value.substr(unitComma + 1, limit) : value.substr(0, limit);
    if (unitField.empty())
        return result;
    const std::string symbol(unitField.substr(1));
    // The field's first byte is the marker: "<" puts the symbol first (£3.20), any other puts it
    // after (12.5cm).
    return unitField.front() == '<' ? symbol + result : result + symbol;
}

bool toolTextHasFlag(std::string_view text, int mask)
{
    const auto tool = ToolClipboardText::parse(text);
    return tool && (tool->flags & mask) != 0;
}

std::string clipboardDisplayText(const ClipboardPort& clipboard) { return decodeToolText(clipboard.text()); }
