/*
 * Checks links that show only in a running game: that no port is left without its other end, and
 * that showing a page still writes the profile to the device once the scenes have been loaded
 * afresh.
 */
#include <gtest/gtest.h>

#include "app/pages/ui_assistant.h"
#include "engine/scene/port.h"
#include "engine/scene/scenes.h"
#include "profile/current_user.h"
#include "profile/user_utils.h"
#include "support/game_fixture.h"

namespace lark {
namespace {

class Wiring : public GameFixture {};

TEST_F(Wiring, LeavesNoPortUnconnected) {
    EXPECT_EQ(PortBase::Unconnected(), std::vector<std::string_view>());
}

TEST_F(Wiring, APageShownSavesTheProfileAgainAfterAChangeOfScene) {
    StartGame("Level");
    // The second round meets a new Level scene, so a link that died with the first one fails
    // there.
    for (int round = 0; round < 2; ++round) {
        RunScript("wait 3");
        // A new value each round, so that what an earlier round saved cannot pass for this save.
        const int stars = ++CurrentUser::main().stars;
        auto* pages = Scenes::Find<UIAssistant>();
        ASSERT_NE(pages, nullptr);
        pages->ShowPage("Pause");
        EXPECT_EQ(UserUtils::ReadProfileFromDevice()->stars, stars) << round;

        Scenes::LoadNow("Menu");
        Scenes::LoadNow("Level");
    }
}

}  // namespace
}  // namespace lark
