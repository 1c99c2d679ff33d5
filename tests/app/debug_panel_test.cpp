/*
 * Checks what a line sent to DebugPanel or Log becomes on screen, and that the console does not
 * exist outside development builds. The tests that need a console turn on the debug setting, load
 * an interface, log something and then read the texts or play a script of taps and expectations.
 * Scheduled notifications end up as lines of the same console. The order of logging, tapping and
 * waiting decides what each expectation sees.
 */
#include "app/debug/debug_panel.h"

#include "app/notifications.h"
#include "engine/scene/description.h"
#include "engine/text/rich_text.h"
#include "engine/ui/text.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "profile/time/true_time.h"
#include "rest/community/notifications.h"
#include "support/shell_fixture.h"

namespace lark {
namespace {

using DebugConsole = ShellFixture;

TEST_F(DebugConsole, IsAbsentFromPlayersBuilds) {
    // The absence is promised for other builds alone, so a development build has nothing to check
    // here.
    if (platform::Device::IsDevelopmentBuild()) GTEST_SKIP();
    StartGame();
    DebugPanel::Log("Mode", "Wait");
    EXPECT_EQ(Scenes::FindObject("DebugPanel"), nullptr);
    EXPECT_EQ(Scenes::FindObject("OpenDebug"), nullptr) << "the way to the cheats goes with the console";
}

TEST_F(DebugConsole, ShowsTheLatestValueOfEachLineInTheCategoriesThatAreOn) {
    platform::Settings::Get().Set("debug", "true");
    LoadInterface();
    DebugPanel::Log("Mode", "Rule", "Wait");
    DebugPanel::Log("Mode", "Rule", "Gravity");
    DebugPanel::Log("Mode", "Online", "Offline");
    Log::Warning("A loose floorboard");
    DebugPanel::Log("Lives", "<b>Removed all lives</b>");
    const auto lines = Scenes::FindAll<Text>();
    const auto line = std::ranges::find_if(lines, [](Handle<Text> each) { return each->text.starts_with("Lives :"); });
    ASSERT_NE(line, lines.end());
    std::vector<Letter> shown;
    ReadRichText((*line)->text, 28, shown);
    // The text counts 25 letters, 8 for "Lives : " and 17 for the message. Tags printed as they
    // are would add 7 more and give 32.
    EXPECT_EQ(shown.size(), std::string_view("Lives : Removed all lives").size()) << "a line is rich text";
    // With three arguments the middle one is the category. Both Mode lines under Rule share one
    // entry, so Gravity has replaced Wait, while Mode under Online is a separate entry that stays
    // hidden when Rule is tapped.
    RunScript(R"(expect not text "Mode :"
                 tap UnlockConsole
                 tap Rule
                 expect text "Mode : Gravity"
                 expect not text "Mode : Wait"
                 expect not text Offline
                 tap ShowAll
                 expect not text Offline)");
    // ShowAll did not bring out the Offline line logged before it; the line appears once it is
    // logged again. HideAll works the same way round: Offline stays until its next log.
    DebugPanel::Log("Mode", "Online", "Offline");
    Log::Warning("A loose floorboard");
    RunScript("wait 0.1\nexpect text Offline\nexpect text floorboard");
    RunScript("tap HideAll\nexpect text Offline");
    DebugPanel::Log("Mode", "Online", "Offline");
    RunScript("expect not text Offline");

    using namespace std::chrono_literals;
    Notifications::ScheduleNotificationUTC("past", TrueTime::Now() - 1min, "Late", "");
    Notifications::ScheduleNotification("soon", TrueTime::NowLocal() + 10min, "Tea", "is ready");
    // This overload takes a delay instead of a point in time. The reminder lies ahead just as the
    // tea does, yet it gets no line.
    Notifications::ScheduleNotification("IMissYou1", 10min, "Come back", "");
    RunScript("tap Notifications\nexpect not text N@past\nexpect text \"is ready\"\nexpect not text N@IMissYou1");
    // Cancelling keeps the notification's line and rewrites it as REMOVED; it takes ClearConsole
    // to drop it.
    Notifications::CancelNotification("soon");
    RunScript("expect text \"N@soon : REMOVED\"\ntap ClearConsole\nexpect not text REMOVED");
}

TEST_F(DebugConsole, ScenesNameTheNoticesAndTheRestClientsNoticeEachByItsOwnName) {
    // Two types share the bare name Notifications. The short name, which is also the tag in
    // scenes, must keep meaning the one in lark, and the other is found by its prefixed name.
    EXPECT_EQ(TypeInfo::Find("Notifications"), &TypeOf<Notifications>());
    EXPECT_EQ(TypeInfo::Find("Pelmo.Notifications"), &TypeOf<Pelmo::Notifications>());
    LoadInterface(R"(<Object name="Reminders"><Notifications/></Object>)");
    ASSERT_NE(Scenes::FindObject("Reminders"), nullptr);
    EXPECT_NE(Scenes::FindObject("Reminders")->Get<Notifications>(), nullptr);
}

TEST_F(DebugConsole, MirrorsTheLogWhileItIsClosed) {
    platform::Settings::Get().Set("debug", "true");
    LoadInterface();
    DebugPanel::main->object().SetActive(false);
    Log::Warning("A loose floorboard");
    // These frames pass with the panel inactive, so the line has to be kept from then and not
    // picked up on reopening.
    RunFrames(2);
    DebugPanel::main->object().SetActive(true);
    RunScript("tap UnlockConsole\ntap Warning\nexpect text floorboard");
}

// Kept out of line so that its write remains a place of its own; inlined, it would sit in the
// test's body next to the direct write.
[[gnu::noinline]] void CreakInTheHall(Log::Level level, std::string_view line) {
    Log::Write(level, line);
}

// A line is known by where it was logged: logged again from there it takes its place, from elsewhere it has its own.
// That holds for plain lines too, though only warnings and worse show where they came from.
TEST_F(DebugConsole, MirrorsALineOncePerPlaceThatLogsIt) {
    platform::Settings::Get().Set("debug", "true");
    LoadInterface();
    for (const auto& [level, line] : {std::pair{Log::Level::Info, std::string_view("A creaking stair")},
                                      {Log::Level::Warning, std::string_view("A loose floorboard")}}) {
        SCOPED_TRACE(line);
        // Three writes make two lines: both passes go through the same call and share one, and the
        // direct write below adds the second.
        for (int again = 0; again < 2; ++again) CreakInTheHall(level, line);
        Log::Write(level, line);
        RunFrames(1);
        std::vector<std::string> shown;
        for (Handle<Text> text : Scenes::FindAll<Text>()) {
            if (text->text.find(line) != std::string::npos) shown.push_back(text->text);
        }
        ASSERT_EQ(shown.size(), 2u);
        for (const std::string& text : shown) {
            // A warning shows where it was logged under it.
            const bool traced = text.find(fmt::format("{}\n", line)) != std::string::npos;
            EXPECT_EQ(traced, level == Log::Level::Warning) << text;
            // Something must follow the line break, so an empty trace under the warning fails too.
            if (traced) EXPECT_FALSE(text.ends_with(fmt::format("{}\n", line))) << text;
        }
    }
}

}  // namespace
}  // namespace lark
