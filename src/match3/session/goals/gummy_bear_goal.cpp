/*
 * Counts the bears of the level from its design once, then measures progress by the bears still
 * alive. Nothing is tallied as bears leave, so the goal has no state to save. CollectionEffect
 * only concerns the look of the flight to the counter.
 */
#include "match3/session/goals/gummy_bear_goal.h"

#include <pugixml.hpp>

#include "core/collections.h"
#include "core/content.h"
#include "engine/render/sprite_renderer.h"
#include "match3/pieces/effects/collection_effect.h"
#include "match3/pieces/modifiers/dirt.h"
#include "match3/pieces/modifiers/gummy_bear.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/hud/target_counter.h"
#include "platform/log.h"

namespace lark {
namespace {

constexpr int kWorthOfDirt = 100;

int CountBears(const LevelDesign& design) {
    // Big objects of other kinds share this list, so each is looked up by name and counted only if
    // its prefab is a bear.
    return Utils::Count(*design.bigObjects, [](const BigObjectSettings& big) {
        return Content::GetPrefab<GummyBear>(big.content.name) != nullptr;
    });
}

}  // namespace

void GummyBearGoal::SetInfo(const LevelGoalInfo&, SessionInfo& session) {
    totalGummyBears = CountBears(session.design());
    Log::Info("<color=orange><b>totalGummyBears:{}</b></color>", totalGummyBears);
}

void GummyBearGoal::CollectionEffect(GummyBear& bear) {
    lark::CollectionEffect* flight = Collect(bear);
    // There may be no flight to dress up, and then the rest is skipped.
    if (!flight) return;
    if (bear.icon && flight->icon) {
        Transform& picture = flight->icon->transform();
        const Transform& shown = bear.icon->transform();
        flight->icon->sprite = bear.icon->sprite;
        picture.SetWorldRotation(shown.WorldRotation());
        const Object* holder = flight->icon->object().parent();
        // Dividing by the parent's world scale makes the flying picture as large as the bear on
        // the board: a bear at 2 under a holder at 4 needs a local scale of 0.5.
        picture.scale = shown.WorldScale() / (holder ? holder->transform().WorldScale() : Vec2(1));
    }
    // The bear rises out of the board by its own clip: the flight sets off without one.
    if (flight->animator) flight->animator->Stop("OnAwake");
}

int GummyBearGoal::CountLeft() {
    return ILiveContent::Count<GummyBear>();
}

int GummyBearGoal::GetAssess(Slot& slot) const {
    return slot.CheckModifier<Dirt>() ? kWorthOfDirt : 0;
}

ILevelGoal::Counters GummyBearGoal::TargetCounters(LevelDesign& design, const LevelGoalInfo&) {
    return {NewCounter(std::to_string(CountBears(design)))};
}

void GummyBearGoal::ShowValue(TargetCounter& shown) {
    ShowLeft(shown, CountLeft());
}

void GummyBearGoal::Serialize(pugi::xml_node) const {}

void GummyBearGoal::Deserialize(pugi::xml_node, LevelGoalInfo&) const {}

}  // namespace lark
