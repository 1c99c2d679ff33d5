/*
 * Turns a destroyed piece into a flight to its counter, and counts it when the flight ends.
 * Derived goals call `Collect`; it reaches `Arrive` at once when there is no effect or counter,
 * and otherwise through the effect's `onReach`.
 */
#include "match3/session/goals/collecting_goal.h"

#include "app/sound/content_sound.h"
#include "core/content.h"
#include "core/plugin_extension.h"
#include "core/utils.h"
#include "engine/scene/description.h"
#include "match3/pieces/content/slot_content.h"
#include "match3/pieces/effects/collection_effect.h"
#include "match3/session/board/field_assistant.h"
#include "match3/session/hud/target_counter.h"

namespace lark {

void CollectingGoal::Describe(Description<CollectingGoal>& type) {
    type.Base<ILevelGoal>().Field("collectionEffect", &CollectingGoal::collectionEffect);
}

CollectionEffect* CollectingGoal::Collect(ISlotContent& piece, ItemColor color) {
    const TargetCounter* destination = CounterFor(color);
    if (!collectionEffect || !destination) {
        Arrive(color);
        return nullptr;
    }

    CollectionEffect& effect = *Content::Emit(*collectionEffect);
    effect.object().SetParent(&*FieldAssistant::main->sceneFolder, Object::Keep::Local);
    Utils::Reset(effect.transform());
    PluginExtension::SetPosition2D(effect.transform(), piece.transform());
    effect.SetItem(piece, ItemColor::Unknown);
    if (ItemColorUtils::IsPhysicalColor(color)) effect.Repaint(color);
    effect.target = destination->nodeTarget;
    // Added before `Play`, so that even an immediate arrival is heard. The colour is captured by
    // value because the callback can outlive this call.
    effect.onReach.Add(*this, [color](CollectingGoal& goal) { goal.Arrive(color); });
    effect.Play();
    return &effect;
}

ILevelGoal::Counters CollectingGoal::GetCurrentCounters(SessionInfo& /*session*/) {
    Counters made{NewCounter()};
    _counter = made.back();
    return made;
}

TargetCounter* CollectingGoal::CounterFor(ItemColor) const {
    return _counter.get();
}

// The derived goal's number must change before `Control` runs, or the check would work with the
// old one.
void CollectingGoal::Arrive(ItemColor color) {
    Count(color);
    Control();
}

}  // namespace lark
