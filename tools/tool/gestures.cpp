/*
 * Turns the words of script commands into gestures of the Driver. A place is either a point, used
 * as it stands, or the name of a visible object, for which Reach plays frames until it is
 * uncovered and at rest, scrolling to it if need be. Locate resolves the same words at once,
 * without waiting. The monkey picks its own points and keeps its presses off whatever quits the
 * game.
 */
#include "tool/gestures.h"

#include <fmt/ranges.h>

#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"
#include "platform/random.h"
#include "tool/sight.h"

namespace lark::tool {
namespace {

constexpr float kPatienceSeconds = 15;
/// Screen units a frame. A button that bobs is at rest; one that flies in is not.
constexpr float kRestingSpeed = 4;
constexpr float kDragSeconds = 0.25f;

std::optional<Vec2> PointIn(std::string_view word) {
    const std::vector<std::string_view> parts = SplitList(word);
    Vec2 point;
    if (parts.size() == 2 && ParseValue(parts[0], point.x) && ParseValue(parts[1], point.y)) return point;
    return std::nullopt;
}

/// Without asking whether anything covers it.
Vec2 Locate(const std::string& place) {
    if (const auto point = PointIn(place)) return *point;
    const auto found = FindVisible(place);
    if (found.empty()) throw Failure("no object '{}' is visible", place);
    return PlaceOf(*found.front());
}

// Goes through all the ancestors, so that nested scroll views each bring the object in. A view
// that is itself covered is left alone when its window already shows the object, since scrolling
// would not uncover it.
void ScrollTo(const Object& object) {
    for (const Object* holder = object.parent(); holder; holder = holder->parent()) {
        auto* view = holder->Get<ScrollView>();
        if (!view || !view->content || !object.IsWithin(*view->content)) continue;
        const Rect window = view->content->parent()->transform().WorldRect();
        const bool isInReach = Obstacle(*holder).empty();
        if (isInReach || !window.Contains(PlaceOf(object))) view->CentreOn(object);
    }
}

}  // namespace

Vec2 Reach(Driver& driver, const std::string& place) {
    if (const auto point = PointIn(place)) return *point;

    std::optional<Vec2> point;
    std::string obstacle;
    const auto isWithinReach = [&] {
        // Rest needs two sightings in successive frames. Taking the old point out first means that
        // a frame without a free object starts the count anew. A move from 100,0 to 103,0 passes
        // as rest, one to 110,0 does not.
        const std::optional<Vec2> previous = std::exchange(point, std::nullopt);
        const std::vector<Object*> found = FindVisible(place);
        const auto free = std::ranges::find_if(found, [](const Object* each) { return Obstacle(*each).empty(); });
        if (free == found.end()) {
            obstacle = found.empty() ? "no such object is visible" : Obstacle(*found.front());
            if (!found.empty()) ScrollTo(*found.front());
            return false;
        }
        obstacle = "it keeps moving";
        point = PlaceOf(**free);
        return previous && Distance(*previous, *point) <= kRestingSpeed;
    };
    if (driver.WaitUntil(isWithinReach, kPatienceSeconds)) return *point;

    std::vector<std::string> names;
    for (const Object* object : Tappables()) names.push_back(object->name);
    throw Failure("{} (tappable in {}: {})", obstacle, Scenes::ActiveName(), fmt::join(names, ", "));
}

void Tap(Driver& driver, Words arguments) {
    // A second word other than "anyway" most likely belongs to a name with blanks that was split.
    // With "anyway" the tap goes to the object even if something covers it.
    if (arguments.size() == 2 && arguments[1] != "anyway") throw Failure("put quotes around a name with blanks");
    driver.Tap(arguments.size() == 2 ? Locate(arguments[0]) : Reach(driver, arguments[0]));
}

void Drag(Driver& driver, Words arguments) {
    const Vec2 from = Reach(driver, arguments[0]);
    // "by 0,100" from an object at 50,20 ends at 50,120. The count is checked so that "by" as the
    // last word is still taken as a place.
    const bool isRelative = arguments[1] == "by" && arguments.size() > 2;
    const Words rest = arguments.subspan(isRelative ? 2 : 1);
    const Vec2 to = Locate(rest[0]) + (isRelative ? from : Vec2{});
    driver.Drag(from, to, rest.size() > 1 ? ReadNumber(rest[1]) : kDragSeconds);
}

void Press(Driver& driver, Words arguments) {
    driver.Press(Reach(driver, arguments[0]));
}

void Move(Driver& driver, Words arguments) {
    driver.MoveTo(Locate(arguments[0]), arguments.size() > 1 ? ReadNumber(arguments[1]) : kDragSeconds);
}

void Wheel(Driver& driver, Words arguments) {
    const Vec2 point = Reach(driver, arguments[0]);
    // Brings the pointer over the target before the wheel turns. Even with 0 seconds, MoveTo plays
    // one frame.
    driver.MoveTo(point, 0);
    driver.Send({.kind = platform::DisplayEvent::Kind::Wheel,
                 .position = Screen::ToPixels(point),
                 .wheel = ReadNumber(arguments[1])});
}

// Accepts null, for a point where nothing takes the press.
bool QuitsTheGame(const Object* object) {
    if (!object) return false;
    const auto quits = [](const Binding& binding) {
        return binding.type->name == "ServiceAssistant" && binding.action->name == "Quit";
    };
    const auto* button = object->Get<Button>();
    return object->tag == "quit" || (button && std::ranges::any_of(button->onClick.bindings, quits));
}

void MonkeyAround(Driver& driver, RandomSource& random) {
    const std::vector<Object*> tappables = Tappables();
    // With something to tap, half the turns aim at it. Of the others 40 in 100 are taps too, which
    // makes 70 taps and 30 drags in 100.
    const bool aims = !tappables.empty() && random.Value() < 0.5f;
    const Vec2 point = aims ? PlaceOf(*random.Pick(tappables)) : Screen::Bounds().At({random.Value(), random.Value()});
    if (QuitsTheGame(Pointer::PressReceiverAt(point))) return;

    if (aims || random.Value() < 0.4f) return driver.Tap(point);
    const Vec2 direction = Direction(random.Range(0.f, 360.f));
    const Vec2 end = Screen::Bounds().Nearest(point + direction * random.Range(60.f, 500.f));
    driver.Drag(point, end, random.Range(0.03f, 0.3f));
}

void Monkey(Driver& driver, Words arguments) {
    // Takes a single number from the cosmetic source as its seed, and draws the rest from its own.
    RandomSource random(CosmeticRandom().Next());
    const double end = Time::RealNow() + ReadNumber(arguments[0]);
    // The delta is also zero before any frame has been played, so one is played before the game is
    // taken to be paused. With time at a standstill the loop below would never end.
    if (Time::RealDelta() == 0) driver.Step();
    if (Time::RealDelta() == 0) throw Failure("the game is paused");
    while (Time::RealNow() < end) {
        MonkeyAround(driver, random);
        driver.Step(random.Range(1, 20));
        if (Engine::IsQuitting()) throw Failure("the monkey quit the game: give the button the tag 'quit'");
    }
}

}  // namespace lark::tool
