#include "match3/session/view/chain_view.h"

#include "app/animators/set_sprite_color.h"
#include "app/sound/audio_assistant.h"
#include "engine/scene/description.h"
#include "match3/session/board/slot.h"
#include "match3/session/view/line.h"

namespace lark {

void ChainView::Describe(Description<ChainView>& type) {
    type.Field("line", &ChainView::line).Field("bead", &ChainView::bead).Field("notes", &ChainView::notes);
}

void ChainView::Show(const std::vector<Handle<Slot>>& path, ItemColor color) {
    line->object().ForEachInChildren<Line>([&](Line& strand) {
        strand.Clear();
        for (const Slot& slot : Alive(path)) strand.AddPoint(slot.Center());
    });
    ShowBeads(path);
    object().ForEachInChildren<SetSpriteColor>([color](SetSpriteColor& painter) { painter.SetColor(color); });
    LightPressedCells();
}

void ChainView::Chime(size_t length) const {
    if (!notes.empty()) AudioAssistant::Shot(notes[std::min(length, notes.size()) - 1]);
}

// A path changes only at its end.
void ChainView::ShowBeads(const std::vector<Handle<Slot>>& path) {
    for (; beads_.size() > path.size(); beads_.pop_back()) beads_.back()->Destroy();
    while (beads_.size() < path.size()) {
        Object& added = bead->Instantiate(&object());
        added.transform().position = path[beads_.size()]->Center();
        beads_.emplace_back(added);
    }
}

void ChainView::LightPressedCells() {
    for (Slot& slot : Alive(lit_)) {
        if (!slot.isPressed) slot.Unlight();
    }
    const auto wasLit = std::exchange(lit_, Slot::all.Where([](const Slot& slot) { return slot.isPressed; }));
    for (const Handle<Slot> slot : lit_) {
        if (std::ranges::count(wasLit, slot) > 0) continue;
        slot->Highlight();
        // White, since a chip hardly stands out from a glow of its own colour.
        if (slot->highlight) slot->highlight->SetColor(ItemColor::Universal);
    }
}

}  // namespace lark
