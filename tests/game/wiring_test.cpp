#include <gtest/gtest.h>

#include "engine/scene/port.h"
#include "support/game_fixture.h"

namespace lark {
namespace {

class Wiring : public GameFixture {};

TEST_F(Wiring, LeavesNoPortUnconnected) {
    EXPECT_EQ(PortBase::Unconnected(), std::vector<std::string_view>());
}

}  // namespace
}  // namespace lark
