/*
 * Brings the game up and runs its frames. The constructor registers types and wires ports once its
 * members exist; Start runs the hooks, loads the scene, and then starts content and object tags.
 * Run updates, draws and presents until a quit.
 */
#include "game/game.h"

#include <thread>

#include "core/content.h"
#include "core/object_tag.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/project_file.h"
#include "engine/scene/scenes.h"
#include "game/start_hooks.h"
#include "game/types/types.h"
#include "game/wiring/wiring.h"
#include "sandbox/sandbox.h"

namespace lark {
namespace {

constexpr std::chrono::milliseconds kNapWhileMinimised{100};

}  // namespace

Game::Game(const platform::HostOptions& options) : host_(options), sandbox_(sandbox::Sandbox::StartUnlessNamed()) {
    Assemble();
}

// Defaulted here because the header only forward-declares Sandbox, and std::unique_ptr needs the
// complete type to delete it.
Game::~Game() = default;

void Game::Assemble() {
    RegisterGameTypes();
    WirePorts();
}

void Game::Start(std::string_view scene) {
    RunStartHooks();
    Scenes::LoadNow(scene.empty() ? ProjectFile::Get().scenes.at(0) : scene);
    Content::StartRuntime();
    ObjectTag::Initialize();
}

void Game::Run() {
    // The quit test follows each update, so the frame that asks to quit is not drawn. A paused
    // frame sleeps instead of drawing, which spares the processor.
    for (engine_.Update(); !Engine::IsQuitting(); engine_.Update()) {
        if (engine_.IsPaused()) {
            std::this_thread::sleep_for(kNapWhileMinimised);
        } else {
            SceneRenderer::Draw();
            platform::Display::Get().Present();
        }
    }
}

}  // namespace lark
