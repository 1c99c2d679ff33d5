/*
 * Holds what the goals have in common: finding goal classes by name, making counters and keeping
 * them up to date. Initialize ties Control to the event that the subclass names, and Control then
 * calls ShowValue for each unfinished counter until the goal is complete.
 */
#include "match3/session/goals/level_goal.h"

#include <pugixml.hpp>

#include "app/sound/content_sound.h"
#include "core/utils.h"
#include "engine/scene/component.h"
#include "engine/scene/description.h"
#include "match3/pieces/content/slot_content.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/hud/target_counter.h"

namespace lark {

void ILevelGoal::Describe(Description<ILevelGoal>& type) {
    type.Field("counter", &ILevelGoal::counter);
}

std::string ILevelGoal::GetName(const TypeInfo& type) {
    // Whether a type is a goal shows only on an instance, so one is built for the cast and dropped
    // at once.
    if (!type.create || !dynamic_cast<ILevelGoal*>(type.create().get())) return {};
    return Utils::NameFormat(type.name, "", postfix);
}

const TypeInfo* ILevelGoal::GetModeByName(std::string_view name) {
    const TypeInfo* type = TypeInfo::Find(name);
    return type && !GetName(*type).empty() ? type : nullptr;
}

void ILevelGoal::Initialize() {
    sound = Get<ContentSound>();
    control = GetControlEvent();
    if (control) control->Add(*this, &ILevelGoal::Control);
}

void ILevelGoal::Control() {
    EraseDead(counters);
    for (TargetCounter& shown : Alive(counters)) {
        if (!shown.complete) ShowValue(shown);
    }
    // Unsubscribing comes after the loop, so the event that completes the goal still refreshes the
    // counters one last time.
    if (control && IsComplete()) control->Remove(*this, &ILevelGoal::Control);
}

void ILevelGoal::SubsribeToUpdate(TargetCounter& shown) {
    counters.emplace_back(shown);
}

ILevelGoal::Counters ILevelGoal::Preview(ILevelGoal& goal, PreviewType type, const std::function<Counters()>& target) {
    const bool current = type == PreviewType::Current;
    // `Current` needs a running session and never calls `target`. `Complete` builds the same
    // counters as `Target` and then ticks them.
    const Counters made = current ? goal.GetCurrentCounters(*SessionInfo::current) : target();
    for (TargetCounter& shown : Alive(made)) {
        if (current) goal.ShowValue(shown);
        if (type == PreviewType::Complete) shown.Complete();
    }
    return made;
}

TargetCounter& ILevelGoal::NewCounter(std::string_view text) {
    TargetCounter& made = Instantiate(*counter);
    made.SetGoal(*this);
    made.ShowValue(text);
    return made;
}

void ILevelGoal::ShowLeft(TargetCounter& shown, int count) {
    // Counts below zero are ticked as well, so callers need not clamp.
    if (count < 1) return shown.Complete();
    shown.ShowValue(std::to_string(count));
}

float ILevelGoal::Fraction(int done, int total) {
    // The casts keep the share: 3 of 4 gives 0.75, where whole numbers would give 0.
    return static_cast<float>(done) / static_cast<float>(total);
}

int ILevelGoal::RewardFor(Slot& slot) {
    ISlotContent* content = slot.GetCurrentContent();
    return content && content->destroyable() ? content->destroyable()->destroyReward() : 0;
}

}  // namespace lark
