#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "platform/host.h"
#include "platform/log.h"

namespace lark {

/// A headless engine with an empty scene and a data directory of its own. Any fault that is logged and not taken
/// with `TakeFaults` fails the test.
class EngineFixture : public testing::Test {
protected:
    static constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / 60};

    EngineFixture();
    ~EngineFixture() override;

    /// Ends the engine and starts another on the same platform, as the next test would.
    void RestartEngine();
    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// False when the test still does not hold after the limit.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& test, float limitSeconds = 30);

    /// Adds a resource, such as "templates/x.xml", for this test.
    static void AddResource(std::string path, std::string content);
    /// Loads a scene made of these objects.
    static void LoadScene(const std::string& objects);
    /// The object of that name, which must exist.
    static Object& Named(std::string_view name);

    std::string TakeFaults() { return std::exchange(faults_, {}); }
    Engine& engine() { return *engine_; }
    static platform::VirtualClock& clock() { return static_cast<platform::VirtualClock&>(platform::Clock::Get()); }
    static platform::HeadlessDisplay& display() {
        return static_cast<platform::HeadlessDisplay&>(platform::Display::Get());
    }

    const std::filesystem::path dataDirectory_;
    /// Ends after the game has quit, and before the platform does.
    std::shared_ptr<void> outlivesEngine_;

private:
    std::string faults_;
    Log::Subscription faultLog_;
    std::optional<platform::Host> host_;
    std::optional<Engine> engine_;
};

}  // namespace lark
