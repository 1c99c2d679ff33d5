/*
 * Draws one booster as it is initialised, keeps an instance of it as a child, and runs and kills
 * that instance along with itself. `Initialize` has to come before `Logic`: with no booster drawn,
 * the run ends at once.
 */
#include "match3/pieces/boosters/surprise_booster.h"

#include "core/collections.h"
#include "core/content.h"
#include "engine/scene/description.h"
#include "match3/pieces/boosters/ui/booster_panel.h"

namespace lark {

void SurpriseBooster::Describe(Description<SurpriseBooster>& type) {
    type.Base<IBooster>().Field("boostersInside", &SurpriseBooster::boostersInside);
}

void SurpriseBooster::Initialize() {
    ISingleUseBooster::Initialize();
    std::vector<Handle<IBooster>> suitable = boostersInside;
    // Works on a copy, so that `boostersInside` stays whole for another draw.
    std::erase_if(suitable, [](Handle<IBooster> prefab) { return !BoosterPanel::Validate(*prefab); });
    const Handle<IBooster> prefab = Utils::GetRandom(suitable);
    if (!prefab) return;
    logic = Content::Emit(*prefab);
    logic->object().SetParent(&object(), Object::Keep::Local);
    Transform& place = logic->transform();
    place.position = Vec2(0, 0);
    place.rotation = 0;
    place.scale = Vec2(1, 1);
}

void SurpriseBooster::OnKill() {
    if (logic) logic->Kill();
    ISingleUseBooster::OnKill();
}

Sequence SurpriseBooster::Logic() {
    if (logic) co_await logic->Logic();
}

}  // namespace lark
