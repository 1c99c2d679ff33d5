/*
 * Starts, pauses, restarts and leaves levels, and holds the prefab lists and the skipRewards flag
 * that other code reads. Every StartSession ends in the one that takes a SessionInfo, which
 * replaces the current session and runs its rule. From then on the rule steps through its own
 * modes, and this class reaches it mostly through isPlaying, GetMode and skipRewards. Restart and
 * next level run as sequences that end by selecting a design in LevelAssistant. Quit turns into a
 * skip to the win once the targets are reached, and otherwise loads a house scene.
 */
#include "match3/session/flow/session_assistant.h"

#include "app/c_utils.h"
#include "app/debug/debug_panel.h"
#include "app/project.h"
#include "app/scenes/scene_index.h"
#include "app/scenes/screen_fader.h"
#include "app/sound/audio_assistant.h"
#include "core/collections.h"
#include "core/content.h"
#include "engine/engine.h"
#include "engine/scene/description.h"
#include "match3/pieces/chips/chip.h"
#include "match3/pieces/content/block.h"
#include "match3/pieces/content/slot_modifier.h"
#include "match3/session/board/field_assistant.h"
#include "match3/session/flow/level_assistant.h"
#include "match3/session/flow/level_end.h"
#include "match3/session/flow/level_pages.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/flow/session_info.h"
#include "profile/current_user.h"
#include "profile/prefs.h"

namespace lark {
namespace {

/// Ends the level being played as its rule does when its modes run out. Killing the rule with the board stops it
/// before it could: the level would go on playing under the popup that offers it again.
void EndPlay() {
    if (SessionInfo::current) SessionInfo::current->isPlaying = false;
    FieldAssistant::main->RemoveField();
}

// The order matters: the session's rule is looked at only once IsPlaying has answered true.
bool IsWaitingForMove() {
    return SessionInfo::IsPlaying() && SessionInfo::current->rule->GetMode() == PlayingMode::Wait;
}

void AddDebugActions() {
    DebugPanel::AddDelegate("Complete the level", [] {
        if (!IsWaitingForMove()) return;
        SessionInfo::current->ReachTheThiedStar();
        SessionInfo::current->rule->Complete();
    });
    DebugPanel::AddDelegate("Fail the level", [] {
        if (IsWaitingForMove()) SessionInfo::current->rule->Fail();
    });
    DebugPanel::AddDelegate("Add a bomb", [] {
        if (!SessionInfo::IsPlaying()) return;
        // A copy, since the next step erases whatever is not a bomb and the shared list must stay
        // whole.
        std::vector<Handle<IChip>> bombs = SessionAssistant::main->chipPrefabs;
        std::erase_if(bombs, [](Handle<IChip> prefab) { return !prefab || !prefab->Is<IBomb>(); });
        FieldAssistant::main->Add(*Utils::GetRandom(bombs), nullptr, ItemColor::Unknown);
    });
}

}  // namespace

void SessionAssistant::Describe(Description<SessionAssistant>& type) {
    type.Field("save_sessions", &SessionAssistant::save_sessions)
        .Field("skipButton", &SessionAssistant::skipButton)
        .Action("Pause", &SessionAssistant::Pause)
        .Action("Continue", &SessionAssistant::Continue)
        .Action("RestartLevel", &SessionAssistant::RestartLevel)
        .Action("PlayNextLevel", &SessionAssistant::PlayNextLevel)
        .Action("Quit", &SessionAssistant::Quit)
        .Action("LoadDesignScene", &SessionAssistant::LoadDesignScene)
        .Action("CloseGame", &SessionAssistant::CloseGame)
        .Action("SkipRewards", &SessionAssistant::SkipRewards);
}

void SessionAssistant::OnCreate() {
    UIAssistant::onShowPage.Add(*this, &SessionAssistant::OnShowPage);
    Initialize();
    skipButton->SetVisible(false, /*immediate=*/true);
}

void SessionAssistant::Initialize() {
    chipPrefabs = Content::GetPrefabList<IChip>();
    blockPrefabs = Content::GetPrefabList<IBlock>();
    modifierPrefabs = Content::GetPrefabList<ISlotModifier>();
    rules = Content::GetPrefabList<LevelRule>();
}

void SessionAssistant::OnStart() {
    AddDebugActions();
}

// The argument is ignored: a call with either value opens the pause page while a level is being
// played.
void SessionAssistant::OnPause(bool /*paused*/) {
    if (SessionInfo::IsPlaying()) UIAssistant::main->ShowPage(level_pages::kPause);
}

void SessionAssistant::OnDestroy() {
    if (SessionInfo::current) SessionInfo::current->isPlaying = false;
    ILiveContent::KillEverything();
}

void SessionAssistant::OnShowPage(const UIAssistant::Page& page) {
    // Pages also open while there is no session, or one without a rule, and then the music is left
    // alone.
    if (page.HasTag("SOUNDTRACK") && SessionInfo::current && SessionInfo::current->rule) {
        AudioAssistant::main->PlayMusic(SessionInfo::current->rule->soundTrack);
    }
}

void SessionAssistant::StartSession() {
    StartSession(nullptr);
}

void SessionAssistant::StartSession(LevelDesign& design) {
    StartSession(std::make_unique<SessionInfo>(design));
}

// A null session means the level in LevelDesign::selected. Running sequences are stopped first,
// even when it then turns out that there is nothing to start.
void SessionAssistant::StartSession(std::unique_ptr<SessionInfo> s) {
    StopSequences();
    if (!s && !LevelDesign::selected) return;
    // Left set from the level before, this would make the new one yield YouWin after its first
    // Gravity or Matching step.
    skipRewards = false;
    FieldAssistant::main->CoinBonus->SetActive(false);
    SessionInfo::current = s ? std::move(s) : std::make_unique<SessionInfo>(*LevelDesign::selected);
    // With currentLevel at 5, level 3 is a replay and level 5 is not.
    SessionInfo::current->isReplay = SessionInfo::current->level() < CurrentUser::main().currentLevel;
    // Comes last because the rule's steps read SessionInfo::current, which must already be the new
    // session.
    SessionInfo::current->rule->Run();
}

void SessionAssistant::Pause() {
    // Once the level is decided it would offer Home for a level already won or lost. Before play, with the menu
    // passed and the board coming in, it is a plain pause.
    const SessionInfo* session = SessionInfo::current.get();
    const bool isComingIn = session && session->boosterSelected && !session->isPlaying && session->rule &&
                            session->rule->GetMode() == PlayingMode::Gravity;
    if (SessionInfo::IsPlaying() || isComingIn) UIAssistant::main->ShowPage(level_pages::kPause);
}

void SessionAssistant::Continue() {
    UIAssistant::main->ShowPage(level_pages::kField);
}

void SessionAssistant::RestartLevel() {
    if (CPanel::uiAnimation > 0 || !SessionInfo::current) return;
    // The routine spans several frames and takes the level number by value, so it need not look at
    // the session again.
    StartSequence(RestartRoutine(SessionInfo::current->level()));
}

// The order is cover, clear, select: the board goes only once the fader hides it. Without a fader
// the level restarts with no cover.
Sequence SessionAssistant::RestartRoutine(int level) {
    if (const Handle<ScreenFader> fader = ScreenFader::instance) {
        // The fade runs on game time, which the pause page holds still: the restart would wait for it for ever.
        Time::SetScale(1);
        fader->FadeIn(-1, 0);
        co_await Until([&] { return fader->status == ScreenFader::Status::Covered; });
    }
    EndPlay();
    // At once, under the cover: a panel still moving would keep the level's popup from opening.
    skipButton->SetVisible(false, /*immediate=*/true);
    co_await PlayLevelRoutine(level);
}

void SessionAssistant::PlayNextLevel() {
    if (CPanel::uiAnimation > 0 || !LevelDesign::selected) return;
    // Counts on from the selected design, not from the running session, so after level 7 it asks
    // for level 8.
    StartSequence(PlayLevelRoutine(LevelDesign::selected->number + 1));
}

Sequence SessionAssistant::PlayLevelRoutine(int level) {
    co_await NextFrame();
    LevelAssistant::SelectDesign(level);
}

// Does nothing while a scene is loading, and does not leave when SkipToWin takes over. Otherwise
// it stops this object's sequences before it escapes the level, so that a pending restart cannot
// select a level during the exit.
void SessionAssistant::Quit() {
    if (loadingScene || SkipToWin()) return;
    StopSequences();
    if (SessionInfo::current) EscapeLevel();
    LoadDesignScene();
}

// Answers true when the level's targets are already reached, which tells Quit to stay: the rule
// then goes on to YouWin and the win is not thrown away.
bool SessionAssistant::SkipToWin() {
    if (!SessionInfo::IsPlaying() || !SessionInfo::current->rule->targetIsReached) return false;
    Continue();  // First, since no page is switched while the skip button moves.
    SkipRewards();
    return true;
}

void SessionAssistant::LoadDesignScene() {
    // Set before the check below, so even a repeated call releases time held by the pause page.
    Time::SetScale(1);
    // Only the first call gets past this, so taps in quick succession load one scene.
    if (std::exchange(loadingScene, true)) return;
    CUtils::LoadScene(Prefs::IsHouseOneFinished.Get() ? SceneIndex::kHouseTwo : SceneIndex::kHouseOne, true);
}

void SessionAssistant::CloseGame() {
    Engine::Quit();
}

void SessionAssistant::ShowSkipbutton() {
    skipButton->SetVisible(true);
}

void SessionAssistant::HideSkipButton() {
    skipButton->SetVisible(false);
}

// Only raises a flag. LevelRule looks at it after the Wait, Matching and Gravity steps and before
// the bonus, so the win comes at the next of these and not within this call.
void SessionAssistant::SkipRewards() {
    skipRewards = true;
    HideSkipButton();
}

}  // namespace lark
