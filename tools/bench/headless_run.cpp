/*
 * Drives the game by hand: each step moves the virtual clock on and updates the engine, so game
 * time does not depend on how long a frame takes.
 */
#include "bench/headless_run.h"

#include <fmt/format.h>
#include <unistd.h>

#include "engine/render/scene_renderer.h"
#include "platform/graphics.h"

namespace lark::bench {

HeadlessRun::DataDirectory::~DataDirectory() {
    // With an error code a failed removal is passed over, where the other overload could throw out
    // of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

// The directory is declared before the game, so it is removed after the game is gone. The process
// id keeps benchmarks in separate processes apart.
HeadlessRun::HeadlessRun()
    : data_{std::filesystem::temp_directory_path() / fmt::format("larkhollow-bench-{}", getpid())},
      game_({.headless = true, .dataDirectory = data_.path, .seed = 1, .settings = platform::WithoutNetworkTime()}) {}

void HeadlessRun::Update() {
    static_cast<platform::VirtualClock&>(platform::Clock::Get()).Advance(std::chrono::nanoseconds(1'000'000'000 / 60));
    game_.engine().Update();
}

void HeadlessRun::Frame() {
    Update();
    SceneRenderer::Draw();
    // Waits for the drawing, so that a caller's stopwatch includes it.
    platform::Graphics::Get().Finish();
}

}  // namespace lark::bench
