#include <gtest/gtest.h>

#include "engine/run_reset.h"

namespace {

/// Every engine resets the state of its run as it ends. This does the same after each test, for the tests that made
/// no engine, so that the whole binary may run in one process and in any order.
class CleanGameBetweenTests final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { lark::RunReset::All(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new CleanGameBetweenTests);
    return RUN_ALL_TESTS();
}
