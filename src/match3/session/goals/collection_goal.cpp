/*
 * Counts destroyed pieces that match one template, in two modes. With a fixed number, `count`
 * falls as pieces arrive at the counter; with `toDestroyAllTargets`, what is left is read from the
 * live pieces instead. On deep levels the goal also moves the active area towards the targets that
 * remain.
 */
#include "match3/session/goals/collection_goal.h"

#include "app/project.h"
#include "core/collections.h"
#include "engine/scene/description.h"
#include "match3/pieces/content/slot_content.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/hud/target_counter.h"
#include "match3/session/level/level_xml.h"

namespace lark {
namespace {

constexpr const char* kCount = "count";
constexpr int kWorthOfTarget = 10;
/// How far a deep level scrolls past the next target.
constexpr int kRowsBelowTarget = 2;

}  // namespace

void CollectionGoal::Describe(Description<CollectionGoal>& type) {
    type.Base<CollectingGoal>()
        .Field("target", &CollectionGoal::target)
        .Field("toDestroyAllTargets", &CollectionGoal::toDestroyAllTargets);
}

void CollectionGoal::SetInfo(const LevelGoalInfo& info, SessionInfo& session) {
    totalCollectionGoal = CountAsked(session.design(), info);
    // With `toDestroyAllTargets`, `count` starts at 0 and each arrival takes it lower: after 5 of
    // 20 pieces it is -5, and the progress is 5 of 20.
    if (!toDestroyAllTargets) count = totalCollectionGoal;
    Project::onSlotContentPrepareToDestroy.Add(*this, &CollectionGoal::OnContentDestroy);
}

// Pieces that spread raise the count without anything being collected.
Event<>* CollectionGoal::GetControlEvent() const {
    return toDestroyAllTargets ? &Project::onStartWaitingNextMove : nullptr;
}

void CollectionGoal::OnContentDestroy(ISlotContent& content) {
    if (content.EqualContent(target.get()) && (toDestroyAllTargets || CountLeft() > 0)) Collect(content);
}

int CollectionGoal::CountAsked(const LevelDesign& design, const LevelGoalInfo& info) const {
    if (!toDestroyAllTargets) return info[kCount].Int();
    return Utils::Count(design.slots, [&](const SlotSettings& slot) { return slot.HasContent(target->object().name); });
}

int CollectionGoal::CountLeft() const {
    if (!toDestroyAllTargets) return count;
    // Pieces already being destroyed are left out, so in this mode the goal can be complete while
    // the last pieces are still flying.
    return ILiveContent::Count<ISlotContent>([](ISlotContent& piece) { return !piece.destroying(); }, target.get());
}

int CollectionGoal::GetAssess(Slot& slot) const {
    int targets = 0;
    for (const ISlotContent& content : Alive(slot.Content())) targets += content.EqualContent(target.get()) ? 1 : 0;
    // Two targets in a slot with current content give 2 * 10 plus the slot's reward; without
    // current content they give just 2.
    return slot.GetCurrentContent() ? targets * kWorthOfTarget + RewardFor(slot) : targets;
}

int CollectionGoal::ChangeDeepIndex() const {
    // No scrolling while a target is still active content.
    if (Contains<ISlotContent>(&ISlotContent::isActiveContent, target.get())) return 0;

    int highest = -1;
    ForEach<ISlotContent>(
        [&](const ISlotContent& piece) { highest = std::max(highest, piece.slot ? piece.slot->position.y : -1); },
        target.get());
    // Leaves `kRowsBelowTarget` rows between the new start and the highest target: with that
    // target in row 9 and `deepIndex` 11, the change is 9 - 2 - 11 = -4, which makes row 7 the
    // start. Targets without a slot count as -1, and if there are no others the level stays put.
    return highest < 0 ? 0 : highest - kRowsBelowTarget - SessionInfo::current->deepIndex;
}

ILevelGoal::Counters CollectionGoal::TargetCounters(LevelDesign& design, const LevelGoalInfo& info) {
    return {NewCounter(std::to_string(CountAsked(design, info)))};
}

void CollectionGoal::ShowValue(TargetCounter& shown) {
    ShowLeft(shown, CountLeft());
}

void CollectionGoal::Serialize(pugi::xml_node xml) const {
    // Stores what is left and not what was first asked, so a level read back asks only for the
    // rest.
    if (!toDestroyAllTargets) level_xml::Set(xml, kCount, CountLeft());
}

void CollectionGoal::Deserialize(pugi::xml_node xml, LevelGoalInfo& info) const {
    if (!toDestroyAllTargets) info[kCount].SetInt(level_xml::Int(xml, kCount));
}

}  // namespace lark
