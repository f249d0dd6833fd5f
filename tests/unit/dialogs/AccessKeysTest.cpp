#include "support/QStringPrinter.h"
#include "dialogs/AccessKeys.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

struct KeysCase {
    std::vector<QString> captions;
    std::vector<QString> marked;
};

class AccessKeysTable : public ::testing::TestWithParam<KeysCase> {};

TEST_P(AccessKeysTable, EachCaptionGetsAFreeKey)
{
    AccessKeys keys;
    std::vector<QString> marked;
    for (const QString& caption : GetParam().captions)
        marked.push_back(keys.mark(caption));
    EXPECT_EQ(marked, GetParam().marked);
}

INSTANTIATE_TEST_SUITE_P(
    Captions, AccessKeysTable,
    ::testing::Values(
        // Word starts first, then any free letter; case does not make a second key.
        KeysCase{{"Everything I have ticked", "Exam", "exit"}, {"&Everything I have ticked", "E&xam", "ex&it"}},
        KeysCase{{"Play sound", "Pass mark", "Presentation"}, {"&Play sound", "Pass &mark", "P&resentation"}},
        // A literal ampersand stays visible; digits may serve; nothing left means no key.
        KeysCase{{"Tom & Jerry", "45 minutes", "ab", "ba", "ab"}, {"&Tom && Jerry", "&45 minutes", "&ab", "&ba", "ab"}},
        KeysCase{{"", "  ", "A*"}, {"", "  ", "&A*"}}));

TEST(AccessKeys, LiteralCaptionsKeepTheirAmpersands)
{
    EXPECT_EQ(AccessKeys::literal(QStringLiteral("R&D")), QStringLiteral("R&&D"));
}

TEST(AccessKeys, AReservedKeyIsNotHandedOut)
{
    AccessKeys keys;
    keys.reserve(QLatin1Char('O'));
    EXPECT_EQ(keys.mark(QStringLiteral("Open")), QStringLiteral("O&pen"));
}

} // namespace
