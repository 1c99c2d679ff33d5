/*
 * Brings up a headless game and returns only once its levels are loaded, or throws after the time
 * limit.
 */
#include "tool/play/level_stage.h"

#include "match3/session/flow/level_assistant.h"
#include "platform/log.h"
#include "tool/script.h"
#include "tool/story.h"

namespace lark::tool {
namespace {

constexpr float kStartSeconds = 15;

}  // namespace

// `driver` is built from the engine of `game`, so `game` has to stay declared before it.
LevelStage::LevelStage(uint64_t seed, int framesPerSecond)
    : game({.headless = true, .seed = seed, .settings = platform::WithoutNetworkTime()}),
      driver(game.engine(), framesPerSecond) {
    Log::SetPrintedLevel(Log::Level::Warning);
    MarkStoryAsSeen();
    Game::Start("Level");
    if (!driver.WaitUntil([] { return !LevelAssistant::main->designs.empty(); }, kStartSeconds)) {
        throw Failure("the game has no levels");
    }
}

}  // namespace lark::tool
