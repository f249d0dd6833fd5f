#include "support/QtTestApp.h"
#include <gtest/gtest.h>

// The menu and progress windows, their fonts and pictures need the application object; one for
// the whole test program.
namespace {
class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override { ensureQtApplication(); }
};
const auto* const registered = ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);
} // namespace
