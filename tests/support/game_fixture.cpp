/*
 * Adds the assembled game and a sandbox to the engine fixture, and plays tool scripts against it.
 */
#include "support/game_fixture.h"

#include "game/game.h"
#include "sandbox/sandbox.h"
#include "tool/commands.h"
#include "tool/story.h"

namespace lark {

GameFixture::GameFixture(Player player) {
    // `StartUnlessNamed` can return null, and then nothing is held here. A `shared_ptr<void>`
    // still destroys the sandbox as its real type.
    outlivesEngine_ = sandbox::Sandbox::StartUnlessNamed();
    Game::Assemble();
    if (player == Player::Regular) tool::MarkStoryAsSeen();
}

void GameFixture::StartGame(std::string_view scene) {
    Game::Start(scene);
    RunFrames();
}

void GameFixture::RunScript(std::string_view script) {
    for (const tool::Script::Line& line : tool::Script::Parse(script).lines) {
        try {
            tool::Perform(driver_, line);
        } catch (const tool::Failure& failure) {
            throw tool::Failure("line {}, {}: {}", line.number, fmt::join(line.words, " "), failure.what());
        }
    }
}

}  // namespace lark
