#include "match3/pieces/blocks/color_palette_blocker.h"

#include "app/animators/set_sprite_color.h"
#include "app/project.h"
#include "engine/scene/description.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/session_info.h"
#include "platform/log.h"

namespace lark {

void ColorPaletteBlocker::Describe(Description<ColorPaletteBlocker>& type) {
    type.Base<CountingBlock>()
        .Field("ColorSlots", &ColorPaletteBlocker::ColorSlots)
        .Field("ColorChecks", &ColorPaletteBlocker::ColorChecks);
}

void ColorPaletteBlocker::Initialize() {
    IBlock::Initialize();
    Project::onSlotContentPrepareToDestroy.Add(*this, &ColorPaletteBlocker::OnContentDestroy);
}

void ColorPaletteBlocker::OnSetupByContentInfo(Slot& origin, const SlotContent& info) {
    origin.gravity = false;
    for (const auto& [written, shown] : SessionInfo::current->colorMask) {
        SetSpriteColor& dab = *ColorSlots.at(colors_.size());
        dab.object().SetActive(true);
        dab.SetColor(shown, /*withAlpha=*/true);
        colors_.push_back(shown);
        if (std::ssize(colors_) >= LayerIn(info)) break;
    }
    layer = colorsLeft_ = static_cast<int>(colors_.size());
    ShowLayers();
}

void ColorPaletteBlocker::OnContentDestroy(ISlotContent& content) {
    if (destroying() || !content.Is<IChip>() || !IsBeside(content)) return;
    const auto color = std::ranges::find(colors_, content.slot->color());
    if (color == colors_.end()) return;
    if (Object& check = *ColorChecks.at(color - colors_.begin()); !check.IsActiveSelf()) Tick(check);
}

void ColorPaletteBlocker::Tick(Object& check) {
    check.SetActive(true);
    Perform("Tick");
    --layer;
    --colorsLeft_;
    ShowLayers();
    if (colorsLeft_ > 0) return;

    layer = 0;
    Hit(OptionalHitContext(context));
}

void ColorPaletteBlocker::OnChangeLayer(int) {
    SessionInfo::current->AddScorePoint(1);
    Perform("LayerDown");
}

Sequence ColorPaletteBlocker::Destroying() {
    Log::Info("<color=aqua><b>destroying</b></color>");
    return Break();
}

}  // namespace lark
