/*
 * Lays one surface over the board's water, and removes the chips that stand in it as a reaction to
 * a move. The reaction gathers the chips and splashes at each, shrinks them together, kills them,
 * waits for a wave and then asks for gravity.
 */
#include "match3/pieces/modifiers/water.h"

#include "engine/scene/description.h"
#include "match3/pieces/effects/effect.h"
#include "match3/session/level/slot_settings.h"

namespace lark {
namespace {

constexpr float kSinkSeconds = 0.6f;

bool HasChipToSwallow(const Water& water) {
    return water.isActiveContent() && water.slot->FreeChip();
}

}  // namespace

void Water::Describe(Description<Water>& type) {
    type.Base<ISlotContent>().Field("slotRenderer", &Water::slotRenderer).Field("waveEffect", &Water::waveEffect);
}

bool Water::IsTagVisible(const SlotSettings& settings) {
    return settings.HasContent("Water");
}

void Water::OnSetupByContentInfo(Slot&, SlotContent&) {
    renderer.EmitRenderer(*slotRenderer, [&](const SlotSettings& cell) { return cell.HasContent(object().name); });
}

IEffect* Water::Splash() {
    if (sound) sound->Play("Drop");
    if (!waveEffect) return nullptr;
    IEffect& wave = EmitEffect(*waveEffect, transform().WorldPosition());
    wave.Play();
    return &wave;
}

Sequence WaterReaction::React() {
    std::vector<Handle<IChip>> chips;
    Handle<IEffect> wave;
    for (const auto ocean = ILiveContent::GetAll<Water>(HasChipToSwallow); Water & water : Alive(ocean)) {
        chips.emplace_back(water.slot->chip());
        IEffect* splash = water.Splash();
        // The first wave that was made stands for all of them; the end of the others is not waited
        // for.
        if (!wave) wave = splash;
    }
    // Ending without a result asks for no gravity when nothing was swallowed.
    if (chips.empty()) co_return;

    // The scale falls from 1 to 0 in 0.6 s, so it is about 0.5 after 0.3 s. Chips may go while
    // this waits, hence Alive in every frame.
    for (float scale = 1; scale > 0; scale -= Time::Delta() / kSinkSeconds) {
        for (IChip& chip : Alive(chips)) chip.transform().SetScale(scale);
        co_await NextFrame();
    }
    for (IChip& chip : Alive(chips)) chip.Kill();
    co_await While([&] { return bool(wave); });
    co_yield ReactionResult::Gravity;
}

}  // namespace lark
