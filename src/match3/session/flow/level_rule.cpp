// A level from start to end. The steps of the modes are in playing_modes.cpp.

#include "match3/session/flow/level_rule.h"

#include <pugixml.hpp>

#include "app/debug/debug_panel.h"
#include "app/pages/ui_assistant.h"
#include "app/project.h"
#include "app/sound/content_sound.h"
#include "core/analytics_ports.h"
#include "core/collections.h"
#include "engine/engine.h"
#include "engine/render/canvas.h"
#include "engine/run_reset.h"
#include "engine/scene/description.h"
#include "match3/pieces/boosters/booster_assistant.h"
#include "match3/pieces/chips/chip.h"
#include "match3/ports.h"
#include "match3/session/board/field_assistant.h"
#include "match3/session/board/slot.h"
#include "match3/session/board/slot_renderer.h"
#include "match3/session/flow/level_pages.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/view/control_assistant.h"
#include "match3/session/view/game_camera.h"
#include "platform/log.h"

namespace lark {
namespace {

constexpr int kShuffleTries = 100;

/// From here the board and its frame are just above the screen.
constexpr float kCameraStartY = -5;
constexpr float kCameraStartSize = 5;
/// In cells a second.
constexpr float kSlideInSpeed = 20;

// Returns at once if the choice was made before or boosters are switched off. Otherwise it waits
// until something else sets `boosterSelected`. The flag is true at the end in either case.
Sequence OfferBoosters(SessionInfo& session) {
    if (!session.boosterSelected && session.settings.sBoostersEnable) {
        level_pages::Uncover();
        co_await level_pages::Show(level_pages::kBoostersMenu);
        co_await Until([&] { return session.boosterSelected; });
        co_await Seconds(0.2f);
    }
    session.boosterSelected = true;
}

// The reward is static and outlives every rule, so its reset is registered here rather than done
// by a rule.
const RunReset kForgetReward{[] { LevelRule::lastCoinsReward = 0; }};

}  // namespace

void ScoreBonus::Describe(Description<ScoreBonus>& type) {
    type.Field("name", &ScoreBonus::name)
        .Field("score", &ScoreBonus::score)
        .Field("clip", &ScoreBonus::clip)
        .Field("text", &ScoreBonus::text)
        .Field("id", &ScoreBonus::id);
}

void LevelRule::Describe(Description<LevelRule>& type) {
    type.Field("movesOfferPrice", &LevelRule::movesOfferPrice)
        .Field("movesOfferCount", &LevelRule::movesOfferCount)
        .Field("coinsRewardMultiplier", &LevelRule::coinsRewardMultiplier)
        .Field("maxLevelBonus", &LevelRule::maxLevelBonus)
        .Field("hurryUpTo", &LevelRule::hurryUpTo)
        .Field("scoreBonus", &LevelRule::scoreBonus)
        .Field("slotRenderer", &LevelRule::slotRenderer)
        .Field("soundTrack", &LevelRule::soundTrack);
}

void LevelRule::Initialize() {
    sound = Get<ContentSound>();
    if (Canvas* canvas = object().GetInChildren<Canvas>()) canvas->SetCamera(GameCamera::camera);
}

void LevelRule::OnFrame() {
    DebugPanel::Log("Mode", "Session", EnumName(mode));
}

void LevelRule::OnKill() {
    // A level left in a hurry leaves the next scene at its own pace.
    Engine::SetStepsPerFrame(1);
}

// Both sequences run side by side: one takes the level through its modes, the other handles the
// player's input.
void LevelRule::Run() {
    StartSequence(SessionRoutine());
    StartSequence(ControlAssistant::main->ControlRoutine(*this));
}

Sequence LevelRule::SessionRoutine() {
    SessionInfo& session = *SessionInfo::current;
    reactions = Reaction::GetReactions();
    // Starts level with the session's moves, so a fresh board doesn't look as if a move had just
    // been made.
    eachMoveReaction = session.GetMovesCount();

    co_await CPanel::Settled();
    analyticsManager = match3_ports::analyticsManager();
    co_await FieldAssistant::main->CreateField();
    // Needs the slots that `CreateField` has made. The board is not on view yet, so the chips can
    // jump to their places.
    if (!IsThereAnyMoves()) {
        Log::Info("There is no any moves");
        Shuffle(/*immediate=*/true);
    }

    co_await level_pages::Show(level_pages::kField);
    co_await CPanel::Settled();
    // Done before the fade screen is lifted for the field, so that the board can slide in from
    // outside the view.
    GameCamera::main->SetPosition(kCameraStartY, kCameraStartSize);
    co_await CPanel::Settled();
    Project::onLevelCreate.Invoke();
    // Set directly and not through `Enter`, so listeners of `onPlayingModeChanged` are not told of
    // this first mode.
    mode = PlayingMode::Gravity;

    co_await OfferBoosters(session);
    co_await level_pages::Show(level_pages::kField);
    level_pages::Uncover();

    co_await NextFrame();
    session.DeepIndexUpdate(/*force=*/true);
    Project::onLevelStart.Invoke();
    co_await NextFrame();
    GameCamera::main->ShowField(kSlideInSpeed);
    co_await While([] { return GameCamera::main->animate; });

    // Only now does leaving cost a life, as `EscapeLevel` reads this flag.
    session.isPlaying = true;
    session.Save(/*force=*/true);
    co_await DriveModes();

    session.isPlaying = false;
    mode = PlayingMode::NA;
    Pace();
    FieldAssistant::main->RemoveField();
}

// Steps the pipeline of the present mode once a frame. A step that yields no mode just lets the
// frame pass. One that yields a mode has its pipeline replaced, so whatever was left of the old
// one never runs: if the rule's own step yields, `AfterStep` is skipped. The loop, and with it the
// level, ends when a pipeline runs out without naming a next mode.
Sequence LevelRule::DriveModes() {
    for (Sequence pipeline = Pipeline(mode); pipeline.Step();) {
        const PlayingMode next = pipeline.Yielded<PlayingMode>().value_or(PlayingMode::NA);
        // Set ahead of the wait, so that the frame in between already has the pace suited to the
        // next mode.
        Pace(next);
        co_await NextFrame();
        if (next == PlayingMode::NA) continue;
        Enter(next);
        pipeline = Pipeline(next);
    }
}

Sequence LevelRule::Pipeline(PlayingMode playingMode) {
    co_await BeforeStep(playingMode);
    co_await SessionModes(playingMode);
    co_await AfterStep(playingMode);
}

// The mode is stored first, so that `Pace` and the listeners find the new one.
void LevelRule::Enter(PlayingMode playingMode) {
    mode = playingMode;
    Pace();
    Project::onPlayingModeChanged.Invoke(playingMode);
}

// While a booster runs, its own mode is reported if it has set one. A booster that waits for a tap
// can so count as `Wait`, and `SetMode` accepts it.
PlayingMode LevelRule::GetMode() const {
    return mode == PlayingMode::Booster ? BoosterAssistant::main->boosterMode.value_or(mode) : mode;
}

void LevelRule::SetMode(PlayingMode newMode) {
    if (GetMode() != PlayingMode::Wait) return Log::Error("You can change playing mode only when current mode is Wait");
    // Changes the mode but not the running pipeline, which only `DriveModes` replaces.
    Enter(newMode);
}

void LevelRule::Complete() {
    // Tests the stored mode, not `GetMode`, so a booster in its own `Wait` doesn't count. No
    // listener is told here, as `Enter` is not called.
    if (mode == PlayingMode::Wait) mode = PlayingMode::YouWin;
}

void LevelRule::Fail() {
    if (mode == PlayingMode::Wait) mode = PlayingMode::YouLose;
}

void LevelRule::GrantMove() {
    SessionInfo::current->AddMove();
    // Raised along with the moves to keep the two in step. At 5 and 5 they become 6 and 6, and the
    // next move shows as 5 against 6.
    ++eachMoveReaction;
}

// Deals the movable chips out anew among the slots they came from, up to `kShuffleTries` times.
// `slots` and `chips` run in parallel: chip i goes to slot i. Chips that aren't free, aren't
// `IShuffled` or lie in a slot without a physical colour keep their places. After a failure the
// chips stay as the last try left them.
bool LevelRule::Shuffle(bool immediate) {
    std::vector<Slot*> slots;
    std::vector<IChip*> chips;
    for (Slot& slot : Slot::allActive) {
        IChip* chip = slot.FreeChip();
        if (!chip || !chip->Is<IShuffled>() || !ItemColorUtils::IsPhysicalColor(slot.color())) continue;
        slots.push_back(&slot);
        chips.push_back(chip);
    }

    bool hasMove = false;
    for (int tries = 0; tries < kShuffleTries && !hasMove; ++tries) {
        // All chips leave their slots before any is placed, so none is set into a slot that still
        // holds another.
        for (IChip* chip : chips) chip->ParentRemove();
        chips = Utils::Unsort(chips);
        for (size_t i = 0; i < chips.size(); ++i) slots[i]->SetChip(chips[i]);
        // Judged on the board as dealt, so the chips are moved at least once even if the old order
        // had a move.
        hasMove = !IsThereAnySolutions() && IsThereAnyMoves();
    }

    if (!hasMove) return false;
    if (immediate) {
        // A zero position puts the chip right on its new slot; otherwise its position is left
        // alone here.
        for (IChip* chip : chips) chip->transform().position = {};
    }
    if (analyticsManager) analytics::Shuffled();
    return true;
}

// For a rule that doesn't override it, a mode consists of its before and after steps alone.
Sequence LevelRule::SessionModes(PlayingMode) {
    return {};
}

void LevelRule::Serialize(pugi::xml_node) const {}

void LevelRule::Deserialize(pugi::xml_node) {}

}  // namespace lark
