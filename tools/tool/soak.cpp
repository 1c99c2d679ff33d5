/*
 * Plays the running game at random for a given stretch of time and throws as soon as one of its
 * checks fails. Each round takes one weighted random action, lets some frames pass, then checks
 * the counts and whether the game still offers a way on. Baselines such as the star balance are
 * read when the Soaker is built, and later readings are compared with them. Time spent away from
 * the game is summed up and left out of the limits, so a long absence neither ends the run nor
 * looks like being stuck.
 */
#include "tool/soak.h"

#include <set>

#include <nlohmann/json.hpp>

#include "engine/scene/names.h"
#include "engine/scene/scenes.h"
#include "match3/session/flow/level_pages.h"
#include "match3/session/flow/session_info.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/service_address.h"
#include "profile/current_user.h"
#include "tool/books.h"
#include "tool/gestures.h"
#include "tool/play/players.h"
#include "tool/sight.h"
#include "tool/state.h"
#include "tool/story.h"

namespace lark::tool {
namespace {

using Kind = platform::DisplayEvent::Kind;

/// Longer than the intro and than any level's bonus.
constexpr double kMostSecondsWithoutButton = 120;
constexpr double kMostSecondsOnAPage = 900;
constexpr std::array kTypings{"Ada", "Bo", " ", "<b>{0}</b>", "Ñandú & 猫", "a@b.c"};
constexpr std::array kServices{"/ads/", "/analytics/", "/backend/", "/social/", "/store/"};
constexpr std::array kSpoilings{"fail", "stall", "garble"};

// The scene is part of the name, so the same page in another scene counts as a new one. With no
// current page the name ends in "null".
std::string PageName() {
    return fmt::format("{}/{}", Scenes::ActiveName(), StateField("page").dump());
}

class Soaker {
public:
    explicit Soaker(Driver& driver) : driver_(driver) {}

    void Play(float seconds) {
        while (Time::RealNow() - start_ - secondsAway_ < seconds) {
            Act();
            driver_.Step(random_.Range(1, 20));
            CheckCounts();
            CheckWayOn();
        }
        fmt::print("{}; {} pages seen\n", Books::Read().ToString(), pages_.size());
    }

private:
    void Act() {
        // One roll picks the action, and a band whose condition fails falls through to the next. A
        // roll of 150 plays on if the board is up, else taps where a tutorial wants it, else taps
        // something rare.
        const int roll = random_.Range(0, 1000);
        if (roll < 25) return driver_.Send({Kind::Back});
        if (roll < 30) return LeaveTheGame();
        if (roll < 33) return ChangeTheClock();
        if (roll < 38) return SpoilSomeCalls();
        if (roll < 50) return driver_.Send({.kind = Kind::Text, .text = random_.Pick(kTypings)});
        if (roll < 55) return driver_.Send({Kind::Enter});
        if (roll < 200 && IsOnBoard()) return PlayWell();
        if (const auto target = TutorialTarget(); target && roll < 400) return driver_.Tap(*target);
        if (roll < 500) return TapSomethingRare();
        MonkeyAround(driver_, random_);
    }

    /// Left to chance, most of the time would go to the store, whose every button leads to more buttons.
    void TapSomethingRare() {
        std::vector<Object*> buttons = Tappables();
        // Quitting would make CheckCounts fail the run.
        std::erase_if(buttons, QuitsTheGame);
        if (buttons.empty()) return;
        // A path not tapped yet enters the map with 0, and among equals the first in the list
        // wins.
        const Object* rarest = std::ranges::min(buttons, {}, [&](const Object* each) { return taps_[each->Path()]; });
        ++taps_[rarest->Path()];
        driver_.Tap(PlaceOf(*rarest));
    }

    static bool IsOnBoard() { return SessionInfo::IsPlaying() && StateField("page") == level_pages::kField; }

    void PlayWell() {
        Running player = StartPlayer(PlayerKind::Best);
        // The level may end early or still be open when the time is up; both are fine, so the
        // result is dropped.
        std::ignore = driver_.WaitUntil([] { return !SessionInfo::IsPlaying(); }, random_.Range(1.f, 20.f));
        player.Stop();
    }

    /// From a second to two days, short spans as often as long ones.
    std::chrono::seconds SomeSpan() { return std::chrono::seconds(std::lround(std::exp(random_.Range(0.f, 12.f)))); }

    void LeaveTheGame() {
        // If RealNow goes from 50 to 3650 in here, secondsAway_ grows by 3600 and the limits still
        // see 50.
        const double before = Time::RealNow();
        driver_.Send({Kind::FocusLost});
        driver_.Send({Kind::Paused});
        Driver::clock().Advance(SomeSpan());
        driver_.Send({Kind::Resumed});
        driver_.Send({Kind::FocusGained});
        secondsAway_ += Time::RealNow() - before;
    }

    void ChangeTheClock() {
        platform::VirtualClock& clock = Driver::clock();
        clock.SetUtcNow(clock.UtcNow() + SomeSpan() * random_.Range(-2, 3));
        if (random_.Value() < 0.2f) clock.SetUtcOffset(std::chrono::hours(random_.Range(-12, 15)));
    }

    void SpoilSomeCalls() {
        const nlohmann::json rule{{"path", random_.Pick(kServices)},
                                  {"mode", random_.Pick(kSpoilings)},
                                  {"skip", random_.Range(0, 3)},
                                  {"count", random_.Range(1, 3)}};
        platform::Http::Get().Send(
            platform::HttpRequest::PostJson(platform::ServiceAddress("control") + "/faults", rule.dump()));
    }

    void CheckCounts() const {
        if (Log::FaultCount() > faults_) Fail("a fault was logged");
        if (Engine::IsQuitting()) Fail("the game has quit");

        const CurrentUser& user = CurrentUser::main();
        for (const ItemID item : EnumValues<ItemID>()) {
            if (user.Peek(item) < 0) Fail(fmt::format("the count of {} is negative", EnumName(item)));
        }
        if (user.stars < 0 || user.heldStars < 0) Fail("the count of stars is negative");
        if (SessionInfo::IsPlaying() && SessionInfo::current->GetMovesCount() < 0) Fail("the moves are negative");
        // Only a change since the start fails, so a profile may begin with a balance other than
        // zero.
        if (const Books books = Books::Read(); books.StarBalance() != starBalance_) {
            Fail("stars, wins and tasks disagree: " + books.ToString());
        }
    }

    void CheckWayOn() {
        const double now = Time::RealNow() - secondsAway_;
        if (const std::string page = PageName(); page != page_) {
            pages_.insert(page_ = page);
            pageSince_ = now;
        }
        // Buttons are looked up only once 12 s have passed since the last sighting. One noted at
        // 100 s is looked for again after 112 s, and if no round finds any, the run fails after
        // 220 s. The refresh comes before the limit is tested, so that a long action does not
        // count as being stuck while a button is there.
        if (now - lastButton_ > kMostSecondsWithoutButton / 10 && !Tappables().empty()) lastButton_ = now;
        if (now - lastButton_ > kMostSecondsWithoutButton) Fail("there is nothing to tap");
        if (now - pageSince_ > kMostSecondsOnAPage) Fail("nothing leads off this page");
    }

    [[noreturn]] void Fail(std::string_view what) const {
        throw Failure("after {:.1f} s, {}: {}", Time::RealNow() - start_ - secondsAway_, what, StateLine());
    }

    Driver& driver_;
    RandomSource random_{CosmeticRandom().Next()};
    const int faults_ = Log::FaultCount();
    const int starBalance_ = Books::Read().StarBalance();
    const double start_ = Time::RealNow();
    double secondsAway_ = 0;
    // Initialised from start_, which therefore has to stay declared above this and pageSince_.
    double lastButton_ = start_;
    double pageSince_ = start_;
    std::string page_;
    std::set<std::string> pages_;
    std::map<std::string, int> taps_;
};

}  // namespace

void Soak(Driver& driver, Words arguments) {
    driver.Step();
    // Play measures its length with RealNow, so its loop would not end while time stands still.
    if (Time::RealDelta() == 0) throw Failure("the game is paused");
    Soaker(driver).Play(ReadNumber(arguments[0]));
}

}  // namespace lark::tool
