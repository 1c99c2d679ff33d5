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
    std::vector<Handle<IBooster>> suitable = boostersInside;
    std::erase_if(suitable, [](Handle<IBooster> prefab) { return !BoosterPanel::Validate(*prefab); });
    if (const Handle<IBooster> prefab = Utils::GetRandom(suitable)) logic = Content::Emit(*prefab, &object());
}

void SurpriseBooster::OnKill() {
    if (logic) logic->Kill();
}

Sequence SurpriseBooster::Logic() {
    Perform(kUse);
    co_await ClipEnd(kUse);
    if (logic) co_await logic->Logic();
}

}  // namespace lark
