#include "support/QtTestApp.h"
#include <gtest/gtest.h>

// Fonts, text drawing and windows need the application object; one for the whole test program.
namespace {
class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override { ensureQtApplication(); }
};
const auto* const registered = ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);
} // namespace
