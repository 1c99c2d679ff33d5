/*
 * Ends the running session as won, lost or left, and enters the outcome in the player's
 * statistics, lives and progress. `WinLevel` and `LoseLevel` count the outcome, let `CloseBoard`
 * tell the listeners and hide the field, and then wait for the panels to show a result page.
 * `EscapeLevel` does its work in one go, without a page. `isPlaying` tells whether leaving still
 * costs a life, so each way clears it.
 */
#include "match3/session/flow/level_end.h"

#include "app/labels/item_counter.h"
#include "app/pages/c_panel.h"
#include "app/project.h"
#include "app/sound/audio_assistant.h"
#include "core/analytics_ports.h"
#include "match3/session/board/field_assistant.h"
#include "match3/session/flow/level_pages.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/flow/session_assistant.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/view/game_camera.h"
#include "platform/log.h"
#include "platform/store.h"
#include "profile/current_user.h"
#include "profile/ports.h"

namespace lark {
namespace {

using Statistic = User::LevelStatistic;

CurrentUser& Player() {
    return CurrentUser::main();
}

// `outcome` picks the counter to raise beside the total: `&Statistic::failedCount` raises
// `totalCount` and `failedCount` by one each. The profile is saved at the end, along with whatever
// the caller changed before.
void CountSession(int Statistic::* outcome) {
    ++Player().sessionCount;
    Player().UpdateLevelStatistic(SessionInfo::current->level(), [&](Statistic& statistic) {
        ++statistic.totalCount;
        ++(statistic.*outcome);
    });
    Player().Save();
}

void CountSession(int Statistic::* outcome, std::string_view eventName) {
    CountSession(outcome);
    analytics::Event(eventName, SessionInfo::current->SessionEventKeys());
}

void ForgetSession() {
    // Belongs after the end events, which would otherwise find no listeners.
    Project::ClearDelegates();
    SessionInfo::RemoveSavedSession();
}

Sequence CloseBoard(Event<>& outcome) {
    // The level is decided: from here on no tap reaches the board, and leaving costs no life.
    SessionInfo::current->isPlaying = false;
    outcome.Invoke();
    Project::onLevelEnd.Invoke();
    SessionAssistant::main->HideSkipButton();
    co_await GameCamera::main->HideFieldRoutine();
    ForgetSession();
}

/// A frame for the sound, the panels' moves, and a frame more, before the result page is shown.
Sequence BeforeResultPage() {
    co_await NextFrame();
    co_await CPanel::Settled();
    co_await NextFrame();
}

}  // namespace

Sequence WinLevel() {
    const SessionInfo& session = *SessionInfo::current;
    // Set before `CountSession`, whose save then includes the new best score.
    Player().UpdateLevelStatistic(session.level(), [&](Statistic& statistic) {
        statistic.bestScore = std::max(statistic.bestScore, session.score);
    });
    CountSession(&Statistic::successedCount, "Level Session Complete");
    co_await CloseBoard(Project::onLevelComplete);

    AudioAssistant::Shot("YouWin");
    platform::Store::Get().SetInt("FirstPass", 1);
    co_await BeforeResultPage();
    co_await level_pages::Show(level_pages::kYouWin);

    // Raised only once the page has been shown, so the profile still holds the old stars and level
    // while the page opens.
    ++Player().stars;
    ++Player().consecutiveWins;
    // Past the level reached, one won again would skip the next unplayed.
    if (!session.isReplay) ++Player().currentLevel;
    Player().Save();
    profile_ports::saveOnline();
}

Sequence LoseLevel() {
    CountSession(&Statistic::failedCount, "Level Session Failed");
    co_await CloseBoard(Project::onLevelFailed);

    // `CloseBoard` has already cleared `isPlaying`, so an `EscapeLevel` from here on would not
    // burn a second life.
    Player().lifeSystem.BurnLife();
    Player().consecutiveWins = 0;
    Log::Info("{}Consecutive", Player().consecutiveWins);
    AudioAssistant::Shot("YouLose");
    co_await BeforeResultPage();
    if (SessionInfo::current->rule->analyticsManager)
        analytics::LevelFailed(SessionInfo::current->GetGoalCompletition());

    co_await level_pages::Show(level_pages::kYouLose);
    profile_ports::saveOnline();
}

void EscapeLevel() {
    SessionInfo& session = *SessionInfo::current;
    Project::onLevelClose.Invoke();
    Project::onLevelEnd.Invoke();
    FieldAssistant::main->RemoveField();
    ForgetSession();

    // `LevelRule` sets `isPlaying` only after the board has slid in, so leaving earlier, as from
    // the boosters menu, is free. The flag must be read before it is cleared below.
    if (session.isPlaying) Player().lifeSystem.BurnLife();
    CountSession(&Statistic::escapedCount);
    profile_ports::saveOnlineFromHouse();
    ItemCounter::RefreshAll();
    analytics::Event("Level Session Escaped", session.SessionEventKeys());
    analytics::LevelQuit();
    Player().Save();
    session.isPlaying = false;
}

}  // namespace lark
