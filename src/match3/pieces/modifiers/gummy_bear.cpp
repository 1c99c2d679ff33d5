/*
 * Protects a piece that spans several cells until no dirt covers it, then lets it be collected.
 * Hit scores nothing while IsBuried holds, and otherwise passes to the base class. Destroying
 * gives up the cells before its clip starts, and hands the piece to the goal after the clip ends.
 */
#include "match3/pieces/modifiers/gummy_bear.h"

#include "core/collections.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/description.h"
#include "match3/pieces/modifiers/dirt.h"
#include "match3/session/goals/gummy_bear_goal.h"

namespace lark {

void GummyBear::Describe(Description<GummyBear>& type) {
    type.Base<ISlotContent>().Field("size", &GummyBear::size).Field("cleanSorting", &GummyBear::cleanSorting);
}

// Offsets run column by column: a size of {2, 3} gives six, from {0, 0} to {1, 2}.
std::vector<int2> GummyBear::Shape() const {
    std::vector<int2> shape;
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) shape.push_back({x, y});
    }
    return shape;
}

bool GummyBear::IsCompatibleWithGoal(const ILevelGoal& goal) const {
    return goal.Is<GummyBearGoal>();
}

// One dirty cell is enough to bury the whole piece, but dirt that is already being destroyed no
// longer counts.
bool GummyBear::IsBuried() const {
    return Utils::Contains(GetSlots(), [](Handle<Slot> cell) {
        const Dirt* dirt = cell->GetModifier<Dirt>();
        return dirt && !dirt->destroying();
    });
}

void GummyBear::Initialize() {
    IBigModifier::Initialize();
    const Object* child = object().FindDescendant("Icon");
    icon = child ? child->Get<SpriteRenderer>() : nullptr;
}

int GummyBear::Hit(const OptionalHitContext& hit) {
    return IsBuried() ? 0 : ISlotModifier::Hit(hit);
}

Sequence GummyBear::Destroying() {
    for (Slot& cell : Alive(GetSlots())) cell.DetachContent(*this);
    if (icon) {
        icon->sortingLayer = cleanSorting.layerID;
        icon->order = cleanSorting.order;
    }
    Perform("Destroying");
    co_await ClipEnd("Destroying");
    // Without an icon the goal is not even looked up, and the collection effect is skipped.
    if (auto* goal = icon ? Find<GummyBearGoal>() : nullptr) goal->CollectionEffect(*this);
}

}  // namespace lark
