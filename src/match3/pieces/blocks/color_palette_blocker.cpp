/*
 * Paints a block of several cells with the first colours of the level's mask and counts them down
 * as matching chips are destroyed next to it. Setup fills colors and hitterSlots, which the
 * destroy listener added in Initialize then reads. An entry of colors, its dab and its check share
 * one index, and an active check marks the colour as ticked. Tick lowers layer and damage together
 * until the last tick becomes a hit on the block itself.
 */
#include "match3/pieces/blocks/color_palette_blocker.h"

#include "app/animators/set_sprite_color.h"
#include "app/project.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/description.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/session_info.h"
#include "platform/log.h"

namespace lark {

void ColorPaletteBlocker::Describe(Description<ColorPaletteBlocker>& type) {
    type.Base<Counting<IBigBlock>>()
        .Field("ColorSlots", &ColorPaletteBlocker::ColorSlots)
        .Field("ColorChecks", &ColorPaletteBlocker::ColorChecks);
}

void ColorPaletteBlocker::Initialize() {
    IBlock::Initialize();
    Project::onSlotContentPrepareToDestroy.Add(*this, &ColorPaletteBlocker::OnContentDestroy);
}

void ColorPaletteBlocker::OnSetupByContentInfo(Slot& origin, SlotContent& info) {
    origin.gravity = false;
    for (const auto& [written, shown] : SessionInfo::current->colorMask) {
        SpriteRenderer& dab = *ColorSlots.at(colors.size());
        dab.object().SetActive(true);
        dab.Require<SetSpriteColor>().SetColor(shown, /*withAlpha=*/true);
        colors.push_back(shown);
        // Tested after the push, so a mask with entries gives at least one colour even for a layer
        // of 0. With layer 3 and five entries the loop stops at three colours; with two entries it
        // runs out at two.
        if (std::ssize(colors) >= LayerIn(info)) break;
    }
    // Both follow the colours found rather than the layer asked for, so a short mask can still be
    // ticked down to 0.
    layer = damage = static_cast<int>(colors.size());
    ShowLayers();
    hitterSlots = BigObjectHelper::StraightNeighbours(GetSlots());
}

void ColorPaletteBlocker::OnContentDestroy(ISlotContent& content) {
    if (!content.Is<IChip>() || !content.slot || std::ranges::count(hitterSlots, content.slot) == 0) {
        return;
    }
    // A mask may repeat a colour: each of its entries waits for a chip of its own.
    for (size_t i = 0; i < colors.size(); ++i) {
        Object& check = ColorChecks.at(i)->object();
        if (colors[i] != content.slot->color() || check.IsActiveSelf()) continue;
        Tick();
        check.SetActive(true);
        return;
    }
}

void ColorPaletteBlocker::Tick() {
    --layer;
    ++score;
    --damage;
    ShowLayers();
    // With three colours, the first two ticks return here and the third goes on to the hit.
    if (damage > 0) return;

    layer = 0;
    Hit(OptionalHitContext(context));
}

void ColorPaletteBlocker::OnPress() {
    IBlock::OnPress();
    pressed = true;
}

void ColorPaletteBlocker::OnUnpress() {
    IBlock::OnUnpress();
    pressed = false;
    ShowLayers();
}

void ColorPaletteBlocker::OnChangeLayer(int) {
    SessionInfo::current->AddScorePoint(1);
    if (pressed) OnUnpress();
    Perform("LayerDown");
}

Sequence ColorPaletteBlocker::Destroying() {
    Log::Info("<color=aqua><b>destroying</b></color>");
    return Break();
}

std::vector<std::string> ColorPaletteBlocker::GetSoundNames() const {
    std::vector<std::string> names = IBlock::GetSoundNames();
    names.emplace_back("StackChanged");
    return names;
}

}  // namespace lark
