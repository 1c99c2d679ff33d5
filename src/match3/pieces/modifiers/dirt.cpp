#include "match3/pieces/modifiers/dirt.h"

#include "app/project.h"
#include "core/collections.h"
#include "engine/scene/description.h"
#include "match3/pieces/effects/effect.h"

namespace lark {
namespace {

/// How far each sheet stands above the one below, in world units.
constexpr float kSheetStep = 0.02f;

}  // namespace

void Dirt::Describe(Description<Dirt>& type) {
    type.Base<ISlotContent>().Field("slotRenderer", &Dirt::slotRenderer);
}

void Dirt::Initialize() {
    ISlotModifier::Initialize();
    Project::onHitSolution.Add(*this, &Dirt::Wash);
}

void Dirt::Wash(const HitContext& hit) {
    const auto isCleaner = [&](Handle<Slot> cell) {
        if (!cell) return false;
        const Dirt* other = cell->GetModifier<Dirt>();
        return !other || other->layer < layer;
    };
    if (std::ranges::count(hit.group(), slot) == 0 || !Utils::Contains(hit.group(), isCleaner)) return;
    ++clean;
    Hit(std::nullopt);
}

int Dirt::Hit(const OptionalHitContext& hit) {
    int score = 0;
    for (; clean > 0; --clean) score += ISlotModifier::Hit(hit);
    return score;
}

void Dirt::EmitRenderer() {
    for (int below = 0; below < kThickest; ++below) {
        SharedSurface& surface = renderers[below];
        if (surface.renderer()) continue;
        surface.EmitRenderer(*slotRenderer);
        const int thickness = below + 1;
        SlotRenderer& sheet = *surface.renderer();
        sheet.transform().position = Vec3{0, kSheetStep * static_cast<float>(thickness), 0};
        if (sheet.sorting) sheet.sorting->order += thickness;
    }
}

void Dirt::Rebuild() {
    EmitRenderer();
    for (int below = 0; below < kThickest; ++below) {
        renderers[below].Rebuild<Dirt>(*slotRenderer,
                                       [below](const Dirt& dirt) { return std::max(dirt.layer, 1) > below; });
    }
}

void Dirt::OnChangeLayer(int) {
    Perform("LayerDown");
    if (destroyingEffect) EmitEffect(*destroyingEffect, transform().WorldPosition()).Play();
    Rebuild();
}

Sequence Dirt::Destroying() {
    Perform("Destroying");
    Rebuild();
    co_await ClipEnd("Destroying");
}

}  // namespace lark
