/*
 * Turns one line of a script into an action on the running game. `kCommands` ties a name and a
 * usage text to a function, and `CommandOf` finds the entry and checks the number of arguments
 * against the usage. `Validate` stops there, so it can test a line without touching the game;
 * `Perform` goes on to run the function and watches the log meanwhile. Commands report trouble by
 * throwing `Failure`.
 */
#include "tool/commands.h"

#include <fmt/ranges.h>

#include "app/project.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/screen.h"
#include "engine/scene/markup.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "match3/session/board/border_renderer.h"
#include "match3/session/board/slot_renderer.h"
#include "match3/session/flow/level_assistant.h"
#include "platform/log.h"
#include "tool/campaign.h"
#include "tool/condition.h"
#include "tool/gestures.h"
#include "tool/pictures.h"
#include "tool/play/play.h"
#include "tool/set_command.h"
#include "tool/sight.h"
#include "tool/soak.h"
#include "tool/state.h"
#include "tool/story.h"

namespace lark::tool {
namespace {

using Kind = platform::DisplayEvent::Kind;

constexpr float kUntilSeconds = 60;

void Until(Driver& driver, Words condition) {
    float limit = kUntilSeconds;
    // Takes the limit off the end: `page = Shop within 5` waits up to 5 seconds for `page = Shop`.
    // The size test leaves at least one word for the condition.
    if (condition.size() > 2 && condition[condition.size() - 2] == "within") {
        limit = ReadNumber(condition.back());
        condition = condition.first(condition.size() - 2);
    }
    if (!driver.WaitUntil([&] { return Judge(condition).holds; }, limit)) {
        throw Failure("after {} s, {}", limit, Judge(condition).seen);
    }
}

void Expect(Driver&, Words condition) {
    if (const Verdict verdict = Judge(condition); !verdict.holds) throw Failure("{}", verdict.seen);
}

void Erase(Driver& driver, Words arguments) {
    for (float left = ReadNumber(arguments[0]); left > 0; --left) driver.Send({Kind::Backspace});
}

void MoveClock(Driver& driver, Words arguments) {
    platform::VirtualClock& clock = Driver::clock();
    const std::string& word = arguments[0];
    if (arguments.size() == 2 && arguments[1] != "device") throw Failure("only 'device' may follow the time");

    // A forward span without `device` is the one case that advances the clock. A span back, a
    // date, or a span marked `device` sets the UTC reading instead.
    if (word.starts_with('+') && arguments.size() == 1) {
        clock.Advance(ReadSpan(word));
    } else {
        const bool isSpan = word.starts_with('+') || word.starts_with('-');
        clock.SetUtcNow(isSpan ? clock.UtcNow() + ReadSpan(word) : ReadDate(word));
    }
    driver.Step();
}

void LoadScene(Driver& driver, Words arguments) {
    Scenes::LoadNow(arguments[0]);
    driver.Step();
}

/// Draws the cells and walls of the last level of the list on their own, as the level file has them, over the board
/// and with no interface.
void Preview(Driver& driver, Words) {
    if (!LevelAssistant::main || LevelAssistant::main->designs.empty()) throw Failure("this scene has no levels");
    // Canvases on the screen would lie over the board, so they are hidden; those in the world
    // stay.
    for (Object& root : Scenes::Roots()) {
        const auto* canvas = root.Get<Canvas>();
        if (canvas && !canvas->IsInWorld()) root.SetActive(false);
    }
    Object& board = Object::Create("Preview");
    Templates::Get("content/board/SlotRenderer").Instantiate(&board).Require<SlotRenderer>().LoadLevel();
    Templates::Get("content/extensions/Wall").Instantiate(&board).Require<BorderRenderer>().LoadLevel();

    const auto& cells = LevelAssistant::main->designs.back()->slots;
    // Starts inside out, so that the first corner included replaces both limits.
    Rect area{Vec2(1e9), Vec2(-1e9)};
    for (const SlotSettings& settings : cells) {
        const Vec2 corner(static_cast<float>(settings.position.x), static_cast<float>(settings.position.y));
        // A cell covers one unit from its position: a lone cell at (2, 3) gives the area from (2,
        // 3) to (3, 4).
        area = area.Including(corner).Including(corner + 1.f);
    }
    // Without cells the area would still be inside out, so the camera is left alone.
    if (Camera* camera = Camera::Main(); camera && !cells.empty()) {
        const float cell = Project::main->slot_offset;
        camera->transform().position = area.Centre() * cell;
        const Vec2 screen = Screen::Size();
        // Fits the tighter direction: 8 by 9 cells on a screen of 1080 by 1920 need 8 * 1920 /
        // 1080 = 14.2 cells of height, more than 9, which gives 14.2 * 0.55 = 7.8 cells.
        camera->orthographicSize = std::max(area.Size().y, area.Size().x * screen.y / screen.x) * cell * 0.55f;
    }
    driver.Step();
}

// Sends the kinds from left to right, so `pause` gives `FocusLost` before `Paused`.
template <Kind... kKinds>
void Send(Driver& driver, Words) {
    (driver.Send({kKinds}), ...);
}

struct Command {
    std::string_view name;
    /// A word for each argument: in brackets when it may be left out, ending in "..." when more may follow.
    std::string_view usage;
    // Called once the number of arguments has been checked, so an entry may read the arguments
    // that its usage requires without testing for them.
    void (*perform)(Driver&, Words);
};

constexpr Command kCommands[] = {
    {"wait", "SECONDS", [](Driver& driver, Words words) { driver.Wait(ReadNumber(words[0])); }},
    {"until", "CONDITION...", Until},
    {"expect", "CONDITION...", Expect},

    {"tap", "PLACE [anyway]", Tap},
    {"drag", "PLACE [by] PLACE [SECONDS]", Drag},
    {"press", "PLACE", Press},
    {"move", "PLACE [SECONDS]", Move},
    {"release", "", [](Driver& driver, Words) { driver.Release(); }},
    {"wheel", "PLACE NOTCHES", Wheel},
    {"follow", "", Follow},
    {"monkey", "SECONDS", Monkey},
    {"soak", "SECONDS", Soak},

    {"autoplay", "[MOVES]", Autoplay},
    {"campaign", "[LEVEL]", Campaign},
    {"type", "TEXT...",
     [](Driver& driver, Words words) {
         driver.Send({.kind = Kind::Text, .text = fmt::to_string(fmt::join(words, " "))});
     }},
    {"keydown", "KEY",
     [](Driver& driver, Words words) { driver.Send({.kind = Kind::KeyDown, .text = std::string(words[0])}); }},
    {"keyup", "KEY",
     [](Driver& driver, Words words) { driver.Send({.kind = Kind::KeyUp, .text = std::string(words[0])}); }},
    {"erase", "COUNT", Erase},
    {"enter", "", Send<Kind::Enter>},
    {"back", "", Send<Kind::Back>},

    {"clock", "TIME [device]", MoveClock},
    {"zone", "OFFSET", [](Driver&, Words words) { Driver::clock().SetUtcOffset(ReadSpan(words[0])); }},
    {"pause", "", Send<Kind::FocusLost, Kind::Paused>},
    {"resume", "", Send<Kind::Resumed, Kind::FocusGained>},
    {"scene", "NAME", LoadScene},
    {"set", "FIELD VALUE [VALUE] [text]", Set},

    {"state", "", [](Driver&, Words) { fmt::print("{}\n", StateLine()); }},
    {"texts", "", [](Driver&, Words) { fmt::print("{}\n", ShownTexts(nullptr)); }},
    {"preview", "", Preview},
    {"shot", "FILE.png", Shot},
    {"strip", "FILE.png FRAMES EVERY", Strip},
};

const Command& CommandOf(const Script::Line& line) {
    const Command* command = std::ranges::find(kCommands, line.command(), &Command::name);
    if (command == std::end(kCommands)) throw Failure("there is no such command");

    const std::vector<std::string_view> parts = SplitList(command->usage, ' ');
    // `PLACE [by] PLACE [SECONDS]` needs two arguments and takes up to four; `CONDITION...` needs
    // one and has no upper limit.
    const auto needed = std::ranges::count_if(parts, [](std::string_view part) { return !part.starts_with('['); });
    const auto given = std::ssize(line.arguments());
    if (given < needed || (given > std::ssize(parts) && !command->usage.ends_with("..."))) {
        throw Failure("usage: {} {}", command->name, command->usage);
    }
    return *command;
}

}  // namespace

void Validate(const Script::Line& line) {
    CommandOf(line);
}

void Perform(Driver& driver, const Script::Line& line) {
    const Command& command = CommandOf(line);
    // These two look at the game without driving it, so a script can still ask about it after it
    // has quit.
    if (Engine::IsQuitting() && command.name != "expect" && command.name != "state") throw Failure("the game has quit");

    // Compared by count, so a fault from before this command is not held against it.
    const int faultsBefore = Log::FaultCount();
    command.perform(driver, line.arguments());
    if (Log::FaultCount() > faultsBefore) throw Failure("a fault was logged");
}

}  // namespace lark::tool
