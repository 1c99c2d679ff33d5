#pragma once

#include <memory>

#include "support/engine_fixture.h"
#include "tool/driver.h"

namespace lark {

/// An `EngineFixture` with all the game's component types, its ports connected and a sandbox to talk to.
class GameFixture : public EngineFixture {
protected:
    /// A regular has seen the intro, every conversation and every tutorial.
    enum class Player { Regular, Newcomer };

    explicit GameFixture(Player player = Player::Regular);

    /// Runs the start hooks, loads a real scene (by default the first) and plays a frame.
    void StartGame(std::string_view scene = {});
    /// Plays commands of `larkhollow-tool run`, one a line. A failure is thrown, and names its line.
    void RunScript(std::string_view script);

    tool::Driver driver_{engine()};
};

}  // namespace lark
