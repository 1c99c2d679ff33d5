// The steps that every rule takes before and after its own step of a mode; docs/levels.md draws the whole graph.
// Yielding a mode ends a step: nothing after that `co_yield` runs.

#include "app/labels/item_counter.h"
#include "app/pages/ui_assistant.h"
#include "app/project.h"
#include "app/sound/audio_assistant.h"
#include "core/analytics_ports.h"
#include "core/collections.h"
#include "core/content.h"
#include "core/wait_with_delay.h"
#include "engine/engine.h"
#include "match3/pieces/bombs/node_bomb.h"
#include "match3/pieces/boosters/booster_assistant.h"
#include "match3/pieces/chips/chip_physic.h"
#include "match3/pieces/content/gravity_lock.h"
#include "match3/session/board/chip_generator.h"
#include "match3/session/board/field_assistant.h"
#include "match3/session/board/running_level.h"
#include "match3/session/board/slot.h"
#include "match3/session/bonuses/complete_bonus.h"
#include "match3/session/flow/level_end.h"
#include "match3/session/flow/level_pages.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/flow/session_assistant.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/rules/match_chain_rule.h"
#include "match3/session/view/control_assistant.h"
#include "platform/log.h"
#include "profile/current_user.h"

namespace lark {
namespace {

/// For how long the board must stay quiet before a mode takes it to be at rest.
constexpr float kSettleSeconds = 0.1f;
/// A player who has no move left, and made several in haste, waits about so long for the reactions to all of them
/// but the last: the board hurries through them, up to `hurryUpTo` times as fast.
constexpr double kHurriedWaitSeconds = 8;
/// Once the player can change nothing, the board keeps its pace for so long, and then doubles it every so often.
constexpr double kCalmSeconds = 1;
constexpr double kDoublingSeconds = 1;
/// Before any pass has run, how long one is taken to last.
constexpr double kLeastPassSeconds = 0.5;

SessionInfo& Session() {
    return *SessionInfo::current;
}

bool IsSkipping() {
    return SessionAssistant::main->skipRewards;
}

bool CanAnyChipFall() {
    return ILiveContent::Contains<IChip>([](IChip& chip) {
        if (!chip.slot || chip.slot->block || !chip.slot->gravity) return false;
        const Slot* below = Session().chipPhysic->GetFallingSlot(*chip.slot);
        return below && below != chip.slot.get();
    });
}

/// Answers whether anything held the lock meanwhile.
SequenceOf<bool> WaitForGravityLock() {
    bool wasLocked = false;
    for (float freeSeconds = 0; freeSeconds <= kSettleSeconds; co_await NextFrame()) {
        const bool isLocked = GravityLock::IsHeld();
        freeSeconds = isLocked ? 0 : freeSeconds + Time::Delta();
        wasLocked = wasLocked || isLocked;
    }
    co_return wasLocked;
}

bool CanUseBoosters() {
    return Session().settings.mBoostersEnable && BoosterAssistant::main->CanRun();
}

/// Where the player can tap a bomb to set it off: the rules of the swap and of the tap, but not the chain.
bool IsAnyBombToTap(const LevelRule& rule) {
    return !rule.Is<MatchChainRule>() && !Slot::allActive
                                              .Where([](const Slot& slot) {
                                                  const IChip* chip = slot.FreeChip();
                                                  return chip && chip->Is<IBomb>();
                                              })
                                              .empty();
}

/// A chain sets a bomb off only with a chip of its colour beside it: the bomb goes into a cell, plain or empty, beside
/// a plain chip, in that chip's colour. On a board that has no such cell, two bombs of one colour go side by side into
/// empty cells, so that they make a chain of their own.
void AddChainBomb(const ISlotContent& bomb) {
    const auto near = [](const Slot& slot, auto&& fits) -> Slot* {
        for (const Side side : {Side::Right, Side::Top, Side::Left, Side::Bottom}) {
            Slot* other = slot[side];
            if (other && other->isActiveSlot && fits(*other)) return other;
        }
        return nullptr;
    };
    const auto isPartner = [](const Slot& slot) {
        return slot.PlainChip() && ItemColorUtils::IsPhysicalColor(slot.color());
    };
    const auto isEmpty = [](const Slot& slot) { return slot.IsEmpty(); };

    const auto cells = Slot::allActive.Where(
        [&](const Slot& slot) { return (slot.IsEmpty() || slot.PlainChip()) && near(slot, isPartner); });
    if (!cells.empty()) {
        Slot& cell = *Utils::GetRandom(cells);
        FieldAssistant::main->Add(bomb, &cell, near(cell, isPartner)->color());
        return;
    }
    const auto pairs = Slot::allActive.Where([&](const Slot& slot) { return slot.IsEmpty() && near(slot, isEmpty); });
    if (pairs.empty()) return;
    Slot& cell = *Utils::GetRandom(pairs);
    const ItemColor color = RunningLevel::RandomColor();
    FieldAssistant::main->Add(bomb, near(cell, isEmpty), color);
    FieldAssistant::main->Add(bomb, &cell, color);
}

/// A board whose chips have all gone, and no generator fills it, has no plain chip to turn into the bomb: it goes into
/// an empty cell then, or the player could do nothing with the moves left.
void AddColorBomb(const LevelRule& rule) {
    const auto bomb = Utils::GetRandom(Content::GetPrefabList<ColoredNodeBomb>());
    if (!bomb) return;
    if (rule.Is<MatchChainRule>()) return AddChainBomb(*bomb);
    if (FieldAssistant::main->Add(*bomb, nullptr, ItemColor::Unknown)) return;
    const auto empty = Slot::allActive.Where([](const Slot& slot) { return slot.IsEmpty(); });
    if (!empty.empty()) FieldAssistant::main->Add(*bomb, Utils::GetRandom(empty).get(), ItemColor::Unknown);
}

}  // namespace

Sequence LevelRule::BeforeStep(PlayingMode playingMode) {
    switch (playingMode) {
        case PlayingMode::Wait: co_await BeforeWait(); break;
        case PlayingMode::Matching: startMatchingDate = matchDate; break;
        case PlayingMode::Gravity:
            for (Slot& slot : Slot::all) slot.GravityReaction();
            break;
        case PlayingMode::Reaction: co_await BeforeReaction(); break;
        case PlayingMode::TargetChecking: co_await BeforeTargetChecking(); break;
        case PlayingMode::Shuffle: co_await BeforeShuffle(); break;
        case PlayingMode::ResourceChecking: co_await BeforeResourceChecking(); break;
        case PlayingMode::Bonus: co_await BeforeBonus(); break;
        case PlayingMode::YouWin: co_await WinLevel(); break;
        case PlayingMode::YouLose: co_await LoseLevel(); break;
        case PlayingMode::Booster: co_await BeforeBooster(); break;
        case PlayingMode::NA: break;
    }
}

Sequence LevelRule::AfterStep(PlayingMode playingMode) {
    switch (playingMode) {
        case PlayingMode::Wait: return AfterWait();
        case PlayingMode::Matching: return AfterMatching();
        case PlayingMode::Gravity: return AfterGravity();
        case PlayingMode::TargetChecking: return AfterTargetChecking();
        default: return {};
    }
}

Sequence LevelRule::BeforeWait() {
    if (CanAnyChipFall()) co_yield PlayingMode::Gravity;

    reactors.clear();
    queuedMovePasses_ = 0;
    QueueReactors(ReactionType::Match);
    Project::onStartWaitingNextMove.Invoke();
}

Sequence LevelRule::AfterWait() {
    if (IsSkipping()) co_yield PlayingMode::YouWin;

    while (GetMode() == PlayingMode::Wait && !Session().mBooster) {
        if (matchDateMemory != matchDate) co_yield PlayingMode::Gravity;
        co_await NextFrame();
    }
    co_yield Session().mBooster ? PlayingMode::Booster : GetMode();
}

Sequence LevelRule::AfterMatching() {
    if (IsSkipping()) co_yield PlayingMode::YouWin;

    if (levelLimiter >= maxLevelBonus) {
        Log::Info("<b>returning limiter</b>");
        limitMatching = true;
    }
    if (levelFinished) ++levelLimiter;

    const bool wasLocked = co_await WaitForGravityLock();
    co_yield wasLocked || matchDate != startMatchingDate ? PlayingMode::Gravity : PlayingMode::Reaction;
}

Sequence LevelRule::AfterGravity() {
    if (IsSkipping()) co_yield PlayingMode::YouWin;

    co_await WaitWithDelay(kSettleSeconds, [] { return !ChipGenerator::IsAnySlotEmpty() && !IChip::IsAnyFalling(); });
    matchDateMemory = matchDate;
    co_yield limitMatching ? PlayingMode::YouWin : PlayingMode::Matching;
}

Sequence LevelRule::BeforeReaction() {
    for (; Session().GetMovesCount() < eachMoveReaction; --eachMoveReaction) QueueReactors(ReactionType::Move);
    if (reactors.empty()) co_yield PlayingMode::Shuffle;

    ReactionResult result = ReactionResult::Complete;
    for (Sequence& logic = reactors.front().logic(); logic.Step(); co_await NextFrame()) {
        result = logic.Yielded<ReactionResult>().value_or(result);
    }
    if (result == ReactionResult::GravityAndRepeate) {
        reactors.front().Reset();
    } else {
        if (reactors.front().endsMovePass) --queuedMovePasses_;
        reactors.pop_front();
    }
    co_yield result == ReactionResult::Complete ? PlayingMode::Reaction : PlayingMode::Gravity;
}

std::deque<LevelRule::Reactor> LevelRule::GenerateRectionList(LevelRule& rule, ReactionType type) {
    std::deque<Reactor> list;
    // The rule and the session own what is referred to here, and both outlive the queue.
    for (const auto& reaction : rule.reactions) {
        if ((static_cast<int>(reaction->GetReactionType()) & static_cast<int>(type)) != 0) {
            list.emplace_back(std::bind_front(&Reaction::React, reaction.get()), reaction.get());
        }
    }
    if (type != ReactionType::Move) return list;
    for (const auto& provider : Session().GetReactions()) {
        list.emplace_back(std::bind_front(&IReactionProvider::GetReactorLogic, provider.get()), nullptr);
    }
    return list;
}

void LevelRule::QueueReactors(ReactionType type) {
    std::deque<Reactor> list = GenerateRectionList(*this, type);
    if (list.empty()) return;
    if (type == ReactionType::Move) {
        list.back().endsMovePass = true;
        ++queuedMovePasses_;
    }
    std::ranges::move(list, std::back_inserter(reactors));
}

int LevelRule::PendingMovePasses() const {
    return queuedMovePasses_ + std::max(eachMoveReaction - Session().GetMovesCount(), 0);
}

// Once no move is left, nothing that the player does can change the board, so a faster pace gives the same board.
void LevelRule::Pace(PlayingMode next) {
    const bool isWorking = mode != PlayingMode::NA && mode != PlayingMode::YouWin && mode != PlayingMode::YouLose;
    if (!isWorking || !Session().OutOfLimit()) {
        hurry_.reset();
        return Engine::SetStepsPerFrame(1);
    }
    const int behind = PendingMovePasses() - 1;
    if (!hurry_) hurry_ = Hurry{Time::RealNow(), Time::Now(), behind};
    // A page opens at a whole frame, and runs on real time; the moves offer waits for the player. Around them the game
    // keeps one step a frame.
    const auto opensPages = [](PlayingMode m) {
        return m == PlayingMode::TargetChecking || m == PlayingMode::ResourceChecking || m == PlayingMode::YouWin ||
               m == PlayingMode::YouLose;
    };
    if (CPanel::uiAnimation > 0 || opensPages(mode) || opensPages(next)) return Engine::SetStepsPerFrame(1);
    // While the player can still use a booster, or one is in play until its panel has gone, the board has not done
    // with the player.
    if (CanUseBoosters() || BoosterAssistant::main->IsRunning()) return Engine::SetStepsPerFrame(1);

    // The cascades and the bonus that are still to come cannot be counted: after a calm while, twice as fast each
    // further while.
    const double realSpent = Time::RealNow() - hurry_->realStart;
    int pace = realSpent < kCalmSeconds
                   ? 1
                   : 1 << std::min(static_cast<int>((realSpent - kCalmSeconds) / kDoublingSeconds), 16);
    if (behind >= 1 && !reactions.empty()) {
        // As slow as will do: the passes behind, at the game time that those so far took, in the real time left.
        const int done = hurry_->passesBehind - behind;
        const double perPass = std::max((Time::Now() - hurry_->gameStart) / std::max(done, 1), kLeastPassSeconds);
        const double realLeft = std::max(kHurriedWaitSeconds - realSpent, 1.0);
        pace = std::max(pace, static_cast<int>(std::ceil(behind * perPass / realLeft)));
    }
    Engine::SetStepsPerFrame(std::clamp(pace, 1, std::max(hurryUpTo, 1)));
}

Sequence LevelRule::BeforeBooster() {
    Session().mBooster = nullptr;
    co_yield PlayingMode::Matching;
}

Sequence LevelRule::BeforeShuffle() {
    if (!IsThereAnyMoves() && !Session().IsCompleteTarget()) {
        // Where no order of the chips makes a move, a bomb gives the board its way forward. Where it still makes no
        // move, there is no bomb to tap and no booster can be used, as on a board frozen over, there is none: it
        // would wait for ever.
        if (!Shuffle(/*immediate=*/false)) AddColorBomb(*this);
        const bool isStuck = !IsThereAnyMoves() && !IsAnyBombToTap(*this) && !CanUseBoosters();
        co_await Seconds(kSettleSeconds);
        if (isStuck) co_yield PlayingMode::YouLose;
    }
    Session().Save();
    co_yield PlayingMode::TargetChecking;
}

Sequence LevelRule::BeforeTargetChecking() {
    if (Session().IsFaildedTarget()) co_yield PlayingMode::YouLose;
    if (!Session().IsCompleteTarget()) {
        co_yield Session().DeepIndexUpdate() ? PlayingMode::Matching : PlayingMode::ResourceChecking;
    }
    Project::onAllTargetsIsReached.Invoke();
    Session().Save(/*force=*/true);
}

Sequence LevelRule::AfterTargetChecking() {
    if (!std::exchange(targetIsReached, true)) {
        PayForMovesLeft();
        SessionAssistant::main->ShowSkipbutton();
        co_await Seconds(kSettleSeconds);

        co_await level_pages::Show(level_pages::kTargetIsReached);
        AudioAssistant::Shot("TargetIsReached");
        co_await WaitWithDelay(kSettleSeconds, [] { return CPanel::uiAnimation == 0; });
        co_await level_pages::Show(level_pages::kField);
    }
    co_yield PlayingMode::Bonus;
}

void LevelRule::PayForMovesLeft() const {
    lastCoinsReward = Session().GetMovesCount() * coinsRewardMultiplier;
    CurrentUser::main().Add(ItemID::coin, lastCoinsReward);
    CurrentUser::main().Save();
    ItemCounter::RefreshAll();
}

Sequence LevelRule::BeforeResourceChecking() {
    // The last move may have been made since the board came to rest. It could still win.
    if (Session().OutOfLimit() && matchDateMemory != matchDate) co_yield PlayingMode::Gravity;
    if (Session().OutOfLimit()) {
        // A booster tapped while the last move settled is taken before the level is decided: extra moves may save it,
        // and a hand that waits for its second tap may still make the winning swap.
        co_await While([] {
            const bool isAiming = ControlAssistant::main->GetMode() == ControlAssistant::ControlMode::Click;
            return (BoosterAssistant::main->IsActing() || isAiming) && !Session().mBooster;
        });
        if (Session().mBooster) co_yield PlayingMode::Booster;
    }
    if (Session().OutOfLimit() && movesOfferCount > 0) co_await NoMoreMoves();
    co_yield Session().OutOfLimit() ? PlayingMode::YouLose : PlayingMode::Wait;
}

Sequence LevelRule::BeforeBonus() {
    Session().Save();
    if (Session().IsCompleteTarget()) levelFinished = true;
    if (levelFinished && analyticsManager && !std::exchange(levelCompletedAnalyticSent, true)) {
        analytics::LevelCompleted(Session().SessionEventsDictionary());
    }
    if (IsSkipping()) co_yield PlayingMode::YouWin;

    if (!bonus && Session().design().bonus) bonus = Content::Emit(*Session().design().bonus);
    if (!bonus || bonus->IsComplete()) co_yield PlayingMode::YouWin;

    co_await bonus->Logic();
    co_yield PlayingMode::Gravity;
}

}  // namespace lark
