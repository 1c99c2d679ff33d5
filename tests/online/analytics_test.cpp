/*
 * Plays events through two listeners, one in the place of a hub integration and one in the place
 * of the platform's analytics service, and compares the text they leave. Both append to one shared
 * list of lines, which the fixture empties before each test, so the order of the lines is the
 * order in which the reports came. The first test registers its kinds, loads the hub from a scene
 * text and then reports. The second installs the service before the interface is loaded and then
 * counts across a change of scene.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/locator.h"
#include "online/analytics/analytics_manager.h"
#include "online/analytics/tamber_analytics.h"
#include "profile/current_user.h"
#include "support/shell_fixture.h"

namespace lark {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

/// Each reads "name key=value key=value".
std::vector<std::string> heard;

class ListeningIntegration final : public IAnalyticsIntegration {
    using IAnalyticsIntegration::Event;

    std::string GetName() const override { return "Listener"; }
    void Event(std::string_view name) override { heard.emplace_back(name); }
    void Event(std::string_view name, const Segmentation& segmentation) override {
        // The plain overload starts the line, so heard.back() below is this event's own: "Spin"
        // grows into "Spin Time=12 Bare=".
        Event(name);
        for (const auto& [key, value] : segmentation) heard.back() += fmt::format(" {}={}", key, value);
    }
    // Throws for any settings. Both registered kinds build this class, so it is the entry for
    // Broken in the scene's parameters that sets the two apart.
    void ReadSettings(std::string_view) override { throw std::runtime_error("unreadable"); }
};

class ListeningService final : public platform::Analytics {
    void Report(const Event& event) override {
        std::string& line = heard.emplace_back(event.name);
        for (const auto& [key, value] : event.parameters) {
            // The elapsed time differs from run to run, so it is left out to let whole lines be
            // compared.
            if (key == "seconds_elapsed") continue;
            std::visit([&line, &name = key](const auto& v) { line += fmt::format(" {}={}", name, v); }, value);
        }
    }
};

class Reports : public ShellFixture {
protected:
    Reports() { heard.clear(); }
    // The list of kinds is static and outlives the fixture, so kinds left in it would still be
    // there for the next test.
    ~Reports() override { IAnalyticsIntegration::allTypes.clear(); }
};

TEST_F(Reports, TheHubHandsEventsAndErrorsToEachSoundIntegration) {
    for (const char* name : {"Broken", "Sound"}) {
        IAnalyticsIntegration::allTypes.push_back({name, []() -> std::unique_ptr<IAnalyticsIntegration> {
                                                       return std::make_unique<ListeningIntegration>();
                                                   }});
    }
    LoadScene(R"(<Object><TamberAnalytics><parameters><Kind typeName="Broken" json="{"/></parameters>
                 </TamberAnalytics></Object>)");
    analytics::Event("Spin", 3, {"Time:12:30", "Bare"});
    // The warning leaves no line in heard. The error becomes an event whose condition stops at the
    // colon, so "Disk: full" gives Condition=Disk.
    Log::Warning("A draught");
    Log::Error("Disk: full");
    TamberAnalytics::main->log = false;
    analytics::Event("Dropped");
    // A key text gives its first piece as the name and its second as the value; the rest is dropped.
    EXPECT_THAT(heard, ElementsAre("Spin Time=12 Bare=", StartsWith("Error Condition=Disk Stack Trace=")));
    // The error's own calls: the frames of this test lead to it.
    const std::string trace = heard[1].substr(heard[1].find("Trace=") + 6);
    EXPECT_THAT(trace, testing::HasSubstr("larkhollow-tests"));
    EXPECT_THAT(trace, testing::HasSubstr("\n"));
    // Only the sound one was built, and it tells its kind.
    ASSERT_EQ(TamberAnalytics::main->integrations.size(), 1u);
    EXPECT_EQ(TamberAnalytics::main->integrations[0]->Serialize().typeName, "Sound");
}

TEST_F(Reports, OneReporterCountsEachSceneAlone) {
    platform::Analytics::Install(std::make_unique<ListeningService>());
    AddResource("scenes/HouseTwo.xml", R"(<Scene><Use template="shell/services"/></Scene>)");
    LoadInterface();
    // A shuffle makes no line of its own. The two here and the glove below come back as shuffle=2
    // and gloves=1 in level_complete, and the level_quit after the change of scene shows zeros
    // again.
    analytics::Shuffled();
    analytics::Shuffled();
    analytics::CompletedPowerUP("glove");
    analytics::LevelCompleted({{"failed_count", 1}, {"escaped_count", 0}, {"success_count", 3}});
    Scenes::LoadNow("HouseTwo");
    // It is found where the callers look for it.
    EXPECT_EQ(Locator::Get<AnalyticsManager>(), AnalyticsManager::instance.get());
    CurrentUser::main().currentLevel = 7;
    analytics::LevelQuit();

    EXPECT_THAT(heard, ElementsAre("Completed PowerUp PowerUp=glove",
                                   "level_complete remaining_moves=0 failed_count=1 escaped_count=0 fireworks=0 "
                                   "tornados=0 gloves=1 extraMoves=0 shuffle=2",
                                   "DesignSceneStarted Room_id:=HouseTwo",
                                   "level_quit level_index=7 remaining_moves=0 fireworks=0 tornados=0 gloves=0 "
                                   "extraMoves=0 shuffle=0"));
}

}  // namespace
}  // namespace lark
