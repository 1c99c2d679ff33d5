/*
 * Plays the game through its own interface by looking at the screen again and again and doing the
 * first thing that fits. Each look tries a tutorial's target, then the buttons that lead on, and
 * then what suits the active scene. Levels earn stars and the house spends them; the price seen on
 * the last visit home decides whether a win leads back there or to the next level. Counters of
 * fruitless looks and of losses turn a standstill into a failure.
 */
#include "tool/campaign.h"

#include "app/pages/ui_assistant.h"
#include "app/scenes/scene_index.h"
#include "app/scenes/screen_fader.h"
#include "engine/scene/scenes.h"
#include "house/rooms/header/ui_manager.h"
#include "house/tasks/task_configurator.h"
#include "match3/session/flow/level_pages.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/flow/session_info.h"
#include "profile/current_user.h"
#include "tool/gestures.h"
#include "tool/play/play.h"
#include "tool/sight.h"
#include "tool/state.h"
#include "tool/story.h"

namespace lark::tool {
namespace {

constexpr float kSecondsBetweenLooks = 0.4f;
/// With no level ended and nothing bought. The longest conversation takes a tenth of it.
constexpr int kMostLooksInVain = 400;
constexpr int kMostLossesOfALevel = 100;
constexpr int kDesigns = 3;
// Added to the game's clock in one step, so the run does not really last that long.
constexpr auto kWaitForLives = std::chrono::hours(3);

/// The buttons that are pressed whenever they can be; of two, the earlier. No offer is taken.
constexpr const char* kWaysOn[] = {
    "NextLine",
    "LastLine",
    "Question/Answer1",
    "SkipButton/Skip",
    "NotEnoughLifes/PlayOn",
    "LevelSelectedPopup/Play",
    "BoostersMenu/Start",
};

// True if at least one visible match has nothing in its way. It also serves to tell which popup is
// ready for input.
bool CanTap(std::string_view place) {
    return std::ranges::any_of(FindVisible(place), [](const Object* each) { return Obstacle(*each).empty(); });
}

std::string PageName() {
    const UIAssistant::Page* page = UIAssistant::main ? UIAssistant::main->GetCurrentPage() : nullptr;
    return page ? page->name : "";
}

// A missing fader counts as a clear screen, so only a running panel animation can hold the player
// up then.
bool IsScreenChanging() {
    const Handle<ScreenFader> fader = ScreenFader::instance;
    return CPanel::uiAnimation > 0 || (fader && fader->status != ScreenFader::Status::Clear);
}

/// The first task of this house that is not done, open or not.
const IndividualTask* NextTask() {
    const auto& tasks = Scenes::Find<Corvale::GamePlay::TaskConfigurator>()->taskLevelConfiguration->m_taskList;
    const auto next = std::ranges::find_if(
        tasks, [](const IndividualTask& task) { return !TaskMaster::Instance()->IsCompleted(task.TaskId()); });
    // Points into the configuration's own list, so the result is fetched anew on each visit and
    // not kept.
    return next == tasks.end() ? nullptr : &*next;
}

class Player {
public:
    Player(Driver& driver, std::optional<int> lastLevel) : driver_(driver), lastLevel_(lastLevel) {}

    void Play() {
        while (!isDone_) {
            // Counts before the check for a changing screen, so a transition that never ends also
            // fails. At 0.4 seconds a look, 400 looks are 160 seconds of waiting.
            if (++looksInVain_ > kMostLooksInVain) throw Failure("the player is stuck: {}", StateLine());
            if (!IsScreenChanging()) Act();
            driver_.Wait(kSecondsBetweenLooks);
        }
        fmt::print("levels won: {}, lost: {}, waits for lives: {}, tasks done: {}\n", wins_, losses_, waits_, tasks_);
    }

private:
    void Act() {
        if (const auto target = TutorialTarget()) return driver_.Tap(*target);
        // Stops at the first button that takes a tap, so the order of the array is the order of
        // preference.
        if (std::ranges::any_of(kWaysOn, [&](const char* button) { return TryTap(button); })) return;

        const int scene = Scenes::ActiveIndex();
        if (scene == SceneIndex::kLevel) return ActInLevel();
        if (scene == SceneIndex::kHouseOne || scene == SceneIndex::kHouseTwo) return ActInHouse();
        TryTap("Play");
    }

    void ActInLevel() {
        if (PageName() == level_pages::kMoreLevels) {
            // Running out of levels is the normal end only if no last level was asked for.
            if (lastLevel_) throw Failure("there is no level {}", Level());
            isDone_ = true;
        } else if (PageName() == level_pages::kNotEnoughLives) {
            // The refill button is only tested, not tapped. Time is moved on instead, and a later
            // look taps PlayOn from `kWaysOn` once it can be reached.
            if (CanTap("NotEnoughLifes/Refill")) WaitForLives();
        } else if (CanTap("YouWin/Next")) {
            LeaveWin();
        } else if (CanTap("YouLose/Retry")) {
            Retry();
        } else if (PageName() == level_pages::kField && SessionInfo::IsPlaying()) {
            // Looks that find the rule in another mode pass without a move.
            if (SessionInfo::current->rule->GetMode() == PlayingMode::Wait) Autoplay(driver_, {});
        }
    }

    void WaitForLives() {
        // `looksInVain_` is left alone, so waiting over and over without finishing a level still
        // ends as stuck.
        ++waits_;
        Driver::clock().Advance(kWaitForLives);
        driver_.Wait(2);
    }

    void LeaveWin() {
        ++wins_;
        looksInVain_ = lossesOfLevel_ = 0;
        // With a price of 3, a win that leaves 2 stars goes on to the next level and one that
        // leaves 3 goes home. The price starts at 0, so a run that begins inside a level goes home
        // after its first win and learns the real one.
        Tap(CurrentUser::main().stars >= savingFor_ || IsPastLastLevel() ? "YouWin/Home" : "YouWin/Next");
    }

    void Retry() {
        ++losses_;
        looksInVain_ = 0;
        // Only a win resets this count, so it spans all the retries of one level. The hundredth
        // loss throws before another retry.
        if (++lossesOfLevel_ == kMostLossesOfALevel)
            throw Failure("level {} was lost {} times", Level(), lossesOfLevel_);
        Tap("YouLose/Retry");
    }

    void ActInHouse() {
        const IndividualTask* task = NextTask();
        if (CanTap("DesignPopup/Accept")) return ChooseDesign(*task);

        // With no task left the price is the largest int. That keeps `canBuy` false for any
        // smaller number of stars, so the null task is not read below, and later wins lead on to
        // the next level.
        savingFor_ = task ? task->starsPrice : std::numeric_limits<int>::max();
        const bool canBuy = CurrentUser::main().stars >= savingFor_;
        if (canBuy && TryTap(fmt::format("Task{}/DoIt", task->taskNumber))) return;
        // Past this line nothing was closed on this look, no dialogue is open and the play button
        // is free. The check for a missing task relies on that, since a house still busy could
        // look like a dead end.
        if (TryClose() || UIManager::dialogueOpen || !CanTap("Hud/Play")) return;

        if (task && TaskMaster::Instance()->GetUnlockedTaskNotCompletedCount() == 0) {
            throw Failure("no task is open, though {} is still to do", task->TaskId());
        }
        if (canBuy) {
            // The task's own button was out of reach above, so the list is opened and a later look
            // can press it.
            TryTap("TasksButton");
        } else if (!task && Scenes::ActiveIndex() == SceneIndex::kHouseOne) {
            TryTap("ToSecondHouse");
        } else if (IsPastLastLevel()) {
            // Comes after the purchases and the move to the second house, so affordable tasks are
            // bought before the run ends.
            isDone_ = true;
        } else {
            TryTap("Hud/Play");
        }
    }

    bool TryClose() {
        // Read before the tap, which may change the current page.
        const std::string page = PageName();
        if (!TryTap("Close")) return false;
        if (page != "House") fmt::print("level {}: closed {}\n", Level(), page);
        return true;
    }

    void ChooseDesign(const IndividualTask& task) {
        // Goes round the designs: the first task gets Design1, the next ones Design2 and Design3,
        // and the fourth Design1 again.
        Tap(fmt::format("DesignPopup/Design{}", tasks_++ % kDesigns + 1));
        Tap("DesignPopup/Accept");
        looksInVain_ = 0;
        fmt::print("level {}: {}\n", Level(), task.TaskId());
        // Shows progress at once even when the output goes to a file or a pipe.
        std::fflush(stdout);
    }

    void Tap(const std::string& place) { driver_.Tap(Reach(driver_, place)); }

    /// Unlike `Tap` it does not wait, since an offer or a tutorial may cover the place at any moment.
    bool TryTap(std::string_view place) {
        // Several objects can match; a covered one is passed over in favour of the next.
        for (const Object* object : FindVisible(place)) {
            if (!Obstacle(*object).empty()) continue;
            driver_.Tap(PlaceOf(*object));
            return true;
        }
        return false;
    }

    static int Level() { return CurrentUser::main().currentLevel; }
    // False without a last level, so such a run goes on until the game reports that there are no
    // more.
    bool IsPastLastLevel() const { return lastLevel_ && Level() > *lastLevel_; }

    Driver& driver_;
    std::optional<int> lastLevel_;
    /// The price of the task that was open at the last visit home.
    int savingFor_ = 0;
    int looksInVain_ = 0;
    int lossesOfLevel_ = 0;
    int wins_ = 0;
    int losses_ = 0;
    int waits_ = 0;
    int tasks_ = 0;
    bool isDone_ = false;
};

}  // namespace

void Campaign(Driver& driver, Words arguments) {
    Player(driver, arguments.empty() ? std::nullopt : std::optional(static_cast<int>(ReadNumber(arguments[0])))).Play();
}

}  // namespace lark::tool
