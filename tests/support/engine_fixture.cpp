/*
 * Builds a headless platform with an engine on top, and moves virtual time forward one frame at a
 * time. Logged faults are gathered throughout and checked at the very end.
 */
#include "support/engine_fixture.h"

#include <random>

#include "platform/resources.h"

namespace lark {

// The random folder name keeps tests that run at once apart. The fault log is subscribed before
// the host exists, so faults during startup count too.
EngineFixture::EngineFixture()
    : dataDirectory_(std::filesystem::temp_directory_path() / fmt::format("larkhollow-{:x}", std::random_device{}())),
      faultLog_([this](Log::Level level, std::string_view line) {
          if (level == Log::Level::Fault) faults_.append(line).append("\n");
      }) {
    host_.emplace(platform::HostOptions{
        .headless = true, .dataDirectory = dataDirectory_, .seed = 1, .settings = platform::WithoutNetworkTime()});
    engine_.emplace();
}

EngineFixture::~EngineFixture() {
    // The order is explicit because members alone would be destroyed with `outlivesEngine_` after
    // the host. Faults are compared last, so those logged while shutting down also fail the test.
    engine_.reset();
    outlivesEngine_.reset();
    host_.reset();
    std::filesystem::remove_all(dataDirectory_);
    EXPECT_EQ(faults_, "");
}

void EngineFixture::RestartEngine() {
    engine_.reset();
    engine_.emplace();
}

void EngineFixture::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // Time moves before the update, so the update already sees the new frame's time.
        clock().Advance(kFrame);
        engine_->Update();
    }
}

void EngineFixture::RunSeconds(float seconds) {
    RunFrames(static_cast<int>(std::lround(seconds * 60)));
}

// Tests before each frame and once more after the last: 30 seconds allow 1800 frames and 1801
// tests.
bool EngineFixture::RunUntil(const std::function<bool()>& test, float limitSeconds) {
    for (int frame = 0; frame < static_cast<int>(limitSeconds * 60); ++frame) {
        if (test()) return true;
        RunFrames();
    }
    return test();
}

void EngineFixture::AddResource(std::string path, std::string content) {
    platform::Resources::Get().Override(std::move(path), std::move(content));
}

void EngineFixture::LoadScene(const std::string& objects) {
    AddResource("scenes/Test.xml", "<Scene>" + objects + "</Scene>");
    Scenes::LoadNow("Test");
}

Object& EngineFixture::Named(std::string_view name) {
    Object* object = Scenes::FindObject(name);
    if (!object) throw std::logic_error(fmt::format("The scene has no object '{}'", name));
    return *object;
}

}  // namespace lark
