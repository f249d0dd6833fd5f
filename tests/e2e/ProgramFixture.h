#pragma once
#include "ProgramHarness.h"
#include <gtest/gtest.h>

namespace e2e {

// The whole program for one test; skipped when the demo course has not been built.
class WholeProgram : public ::testing::Test, public ProgramHarness {
protected:
    void SetUp() override
    {
        if (!demoCourseBuilt())
            GTEST_SKIP() << "the demo course has not been built";
        setUpProgram();
    }
    void TearDown() override { tearDownProgram(); }
};

} // namespace e2e
