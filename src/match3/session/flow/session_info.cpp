/*
 * Builds the state of one played level and keeps its running figures. A new session clones the
 * level design, fixes the mask that turns level colours into shown ones, and then `Bake` emits the
 * rule and the goals, sets the active area and closes the design and the mask to their setters.
 * The copied design still changes afterwards, since its move count is the number of moves left. On
 * deep levels the goals also decide which rows are in play.
 */
#include "match3/session/flow/session_info.h"

#include <optional>

#include <fmt/core.h>

#include "app/project.h"
#include "core/analytics_ports.h"
#include "core/collections.h"
#include "core/content.h"
#include "core/utils.h"
#include "engine/run_reset.h"
#include "match3/pieces/chips/chip_physic.h"
#include "match3/session/board/field_assistant.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/board_colors.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/goals/level_goal.h"
#include "match3/session/view/deep_level_edges.h"
#include "match3/session/view/game_camera.h"
#include "platform/log.h"
#include "profile/current_user.h"

namespace lark {
namespace {

/// In cells a second.
constexpr float kDeepScrollSpeed = 3;

// Fills the open entries in place. The unused colours are gathered anew for each one, so a colour
// given to an earlier entry is no longer on offer: with colours A to D and a mask of A, open,
// open, the second entry may get C, which leaves B or D for the third.
void FillOpenColors(std::vector<ItemColor>& colors) {
    for (ItemColor& color : colors) {
        if (!ItemColorUtils::IsUnknown(color)) continue;
        std::vector<ItemColor> unused;
        for (const ItemColor physical : ItemColorUtils::physiscalColors) {
            if (std::ranges::find(colors, physical) == colors.end()) unused.push_back(physical);
        }
        color = Utils::GetRandom(unused);
    }
}

std::vector<ItemColor> ShownColors(LevelDesign& level) {
    const auto& physical = ItemColorUtils::physiscalColors;
    if (level.randomizeColors) {
        // Multiplying in 64 bits and narrowing afterwards avoids the overflow of a 32-bit product.
        // The stream is local, so the order depends on these two numbers and not on earlier random
        // draws.
        URandom stream(static_cast<int32_t>(int64_t{level.number} * Project::randomSeed));
        return Utils::Unsort(physical, &stream);
    }
    if (level.mask->empty()) return {physical.begin(), physical.end()};
    FillOpenColors(*level.mask);
    return *level.mask;
}

struct Figure {
    std::string_view title;
    std::string_view key;
    int value;
};

std::array<Figure, 8> FiguresOf(const SessionInfo& session) {
    CurrentUser& user = CurrentUser::main();
    const User::LevelStatistic& statistic = user.sessions[session.level()];
    return {{{"Level Number:", "level_number", session.level()},
             {"Score:", "score", session.score},
             {"Best Score:", "best_score", statistic.bestScore},
             {"Total Session Count:", "total_session_count", user.sessionCount},
             {"Session Count:", "session_count", statistic.totalCount},
             {"Successed Count:", "succeeded_count", statistic.successedCount},
             {"Failed Count:", "failed_count", statistic.failedCount},
             {"Escaped Count:", "escaped_count", statistic.escapedCount}}};
}

const RunReset kForgetSession{[] { SessionInfo::current.reset(); }};

}  // namespace

SessionInfo::SessionInfo() = default;

SessionInfo::SessionInfo(LevelDesign& levelDesign) {
    std::optional<LevelDesign> read;
    // The copy read here lives only until the constructor returns, which is why the session keeps
    // a clone and no reference to it.
    if (!levelDesign.IsLoaded()) read = levelDesign.Load();
    LevelDesign& loaded = read ? *read : levelDesign;
    SetDesign(loaded.Clone());
    // Of the loaded level, which keeps the colours that its mask left open, so that its previews show them too.
    SetMask(GetMask(loaded));
    Bake(/*colorGeneration=*/true);
}

SessionInfo::~SessionInfo() = default;

ColorMask SessionInfo::GetMask(LevelDesign& level) {
    const std::vector<ItemColor> shown = ShownColors(level);
    ColorMask mask;
    // Pairs colours by position, and only the first `colorCount` of them: a level of 4 colours
    // gets 4 entries. `at` throws when the level's mask lists fewer colours than that.
    for (int i = 0; i < level.colorCount; ++i) mask[ItemColorUtils::physiscalColors.at(i)] = shown.at(i);
    return mask;
}

void SessionInfo::SetDesign(LevelDesign design) {
    if (!baked) _design = std::move(design);
}

void SessionInfo::SetMask(ColorMask mask) {
    if (!baked) colorMask = std::move(mask);
}

// Works from the session's own design, so `SetDesign` has to come first.
void SessionInfo::SetMask() {
    if (!baked) colorMask = GetMask(_design);
}

// A second call does nothing. The order matters: colouring the board takes the emitted rule, and
// the starting depth asks the goals, which must exist by then.
void SessionInfo::Bake(bool colorGeneration) {
    if (baked) return;
    rule = Content::Emit(*_design.type);
    _activeArea = _design.area();
    if (colorGeneration) ChooseBoardColors(_design, *rule, colorMask);
    EmitGoals();
    if (_design.deep) {
        const IDeepLevelGoal* goal = FirstDeepGoal(/*mustBeOpen=*/false);
        // A goal of direction 1 starts at row 0, while other deep levels start at the far end.
        // With a `deepHeight` of 20 and a height of 9 that is row 11, which leaves rows 11 to 19
        // in play.
        deepIndex = goal && goal->GetDirection() == 1 ? 0 : DeepestIndex();
        _activeArea.position.y = deepIndex;
        if (const auto* edges = Content::GetPrefab<DeepLevelEdges>()) Content::Emit(*edges);
    }
    chipPhysic = &IChipPhysic::Named(_design.chipPhysic);
    baked = true;
    analytics::Event("Level Session Started", SessionEventKeys());
}

void SessionInfo::EmitGoals() {
    Object* folder =
        FieldAssistant::main && FieldAssistant::main->sceneFolder ? &*FieldAssistant::main->sceneFolder : nullptr;
    for (const LevelGoalInfo& info : _design.goals) {
        ILevelGoal* goal = Content::Emit(*info.prefab);
        goal->object().SetParent(folder, Object::Keep::Local);
        Utils::Reset(goal->transform());
        goal->SetInfo(info, *this);
        goals.emplace_back(goal);
    }
    // A second pass, so that each goal has its info and is in `goals` before the first
    // `Initialize` runs.
    for (ILevelGoal& goal : Alive(goals)) goal.Initialize();
}

void SessionInfo::AddScorePoint(int count) {
    score += count;
    Project::onScoreChanged.Invoke();
    // Compares with the count last announced, so points that pass two stars at once raise one
    // event, not two. `ReachTheThiedStar` sets the score without an event; the next call here then
    // announces the change.
    if (starCount == GetStarCount()) return;
    starCount = GetStarCount();
    Project::onReachedTheStar.Invoke();
}

bool SessionInfo::BurnMove() {
    if (OutOfLimit()) return false;
    --_design.movesCount;
    return true;
}

bool SessionInfo::IsCompleteTarget() {
    // The result is latched because a goal can become incomplete again, as when pieces spread
    // after the last target went. Without goals `all_of` is true, so the level counts as complete.
    if (!_isCompleteTarget) _isCompleteTarget = std::ranges::all_of(goals, &ILevelGoal::IsComplete);
    return _isCompleteTarget;
}

bool SessionInfo::IsFaildedTarget() const {
    return Utils::Contains(goals, &ILevelGoal::IsFailed);
}

float SessionInfo::GetGoalCompletition() const {
    float sum = 0;
    for (const ILevelGoal& goal : Alive(goals)) sum += goal.GoalProgress();
    // Not a number without goals; but a level without goals is won at its first check, and never reports this.
    const float mean = sum / static_cast<float>(goals.size());
    Log::Info("<color=orange><b>Goals Completed:{}</b></color>", mean);
    return mean;
}

// With `force` the slots are worked out again even if the row stays the same, and the camera is
// not scrolled. The first deep goal that is still incomplete decides; once all are complete the
// level stays where it is.
bool SessionInfo::DeepIndexUpdate(bool force) {
    const IDeepLevelGoal* goal = _design.deep ? FirstDeepGoal(/*mustBeOpen=*/true) : nullptr;
    if (!goal) return false;

    // Goals answer with a distance from the present row, which may overshoot: from row 3 a change
    // of -5 gives -2, held at 0. `std::clamp` needs `deepHeight` to be no less than the board's
    // height.
    const int wanted = std::clamp(deepIndex + goal->ChangeDeepIndex(), 0, DeepestIndex());
    if (wanted == deepIndex && !force) return false;

    // `CalculateActiveSlots` takes no arguments, so the new depth has to be stored before it runs.
    SetDepth(wanted);
    Slot::CalculateActiveSlots();
    if (!force) GameCamera::main->ShowField(kDeepScrollSpeed);
    return true;
}

const IDeepLevelGoal* SessionInfo::FirstDeepGoal(bool mustBeOpen) const {
    for (ILevelGoal& goal : Alive(goals)) {
        if (goal.Is<IDeepLevelGoal>() && !(mustBeOpen && goal.IsComplete())) return goal.As<IDeepLevelGoal>();
    }
    return nullptr;
}

void SessionInfo::SetDepth(int index) {
    deepIndex = index;
    _activeArea = _design.activeArea();
    _activeArea.position.y = index;
}

std::vector<std::string> SessionInfo::SessionEventKeys() const {
    std::vector<std::string> keys;
    for (const Figure& figure : FiguresOf(*this)) keys.push_back(fmt::format("{}{}", figure.title, figure.value));
    return keys;
}

SessionInfo::Figures SessionInfo::SessionEventsDictionary() const {
    Figures figures;
    for (const Figure& figure : FiguresOf(*this)) figures.emplace(figure.key, figure.value);
    return figures;
}

}  // namespace lark
