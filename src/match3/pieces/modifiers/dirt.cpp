/*
 * Washes dirt off layer by layer and draws it as stacked sheets shared by the whole board. A hit
 * solution reaches Wash, which grants a wash in `clean` and calls Hit; Hit spends the grants
 * through the base class, and scores nothing when there are none. Changes of layer and destruction
 * lay the sheets in the static `renderers` anew.
 */
#include "match3/pieces/modifiers/dirt.h"

#include "app/project.h"
#include "core/collections.h"
#include "engine/scene/description.h"
#include "match3/pieces/effects/effect.h"
#include "match3/pieces/visuals/shared_surface.h"

namespace lark {
namespace {

/// How far each sheet stands above the one below, in world units.
constexpr float kSheetStep = 0.02f;

/// The cells of the dirt, not going, that has at least that many layers.
std::vector<int2> AtLeast(int thickness) {
    return SharedSurface::LiveCells<Dirt>([&](const Dirt& dirt) { return dirt.layer >= thickness; });
}

}  // namespace

void Dirt::Describe(Description<Dirt>& type) {
    type.Base<ISlotContent>().Field("slotRenderer", &Dirt::slotRenderer);
}

void Dirt::Initialize() {
    ISlotModifier::Initialize();
    Project::onHitSolution.Add(*this, &Dirt::Wash);
}

void Dirt::Wash(const HitContext& hit) {
    // A cell without dirt counts as cleaner, and so does one with fewer layers: dirt of 2 is
    // washed beside a 1, but not beside another 2.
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

void Dirt::OnSetupByContentInfo(Slot&, SlotContent& info) {
    layer = LayerIn(info);
    StartSequence(Appear(&Dirt::EmitRenderer));
}

// `draw` is EmitRenderer for dirt from the level file, and Rebuild for dirt placed in play, which
// must also get into sheets that already stand.
Sequence Dirt::Appear(void (Dirt::*draw)()) {
    co_await NextFrame();
    co_await AnyClipEnd();
    (this->*draw)();
}

void Dirt::EmitRenderer() {
    // The sheets are shared, so the first dirt to come here makes them and the others return. One
    // dead handle is enough to make the whole set again.
    if (!renderers.empty() && std::ranges::all_of(renderers, [](const auto& sheet) { return bool(sheet.second); })) {
        return;
    }
    for (auto& [thickness, sheet] : renderers) {
        if (sheet) sheet->Kill();
    }
    renderers.clear();
    for (int thickness = 1; thickness <= kThickest; ++thickness) {
        // If the thickest dirt has 2 layers, sheets 1 and 2 are made, at heights 0.02 and 0.04,
        // and 3 is skipped.
        if (!ILiveContent::Contains<Dirt>([&](const Dirt& dirt) { return dirt.layer >= thickness; })) continue;
        SlotRenderer& sheet = SharedSurface::Emit(*slotRenderer);
        sheet.transform().position = Vec3{0, kSheetStep * static_cast<float>(thickness), 0};
        if (sheet.sorting) sheet.sorting->order += thickness;
        sheet.Rebuild(AtLeast(thickness));
        renderers.emplace(thickness, sheet);
    }
}

void Dirt::Rebuild() {
    // Sheets that already stand are left as they are by this call, so the loop below is what
    // brings them up to date.
    EmitRenderer();
    for (auto& [thickness, sheet] : renderers) {
        if (sheet) sheet->Rebuild(AtLeast(thickness));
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
