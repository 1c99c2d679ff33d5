#include "match3/pieces/visuals/shared_surface.h"

#include "match3/session/board/field_assistant.h"

namespace lark {

void SharedSurface::EmitRenderer(const SlotRenderer& prefab) {
    if (renderer_) return;
    renderer_ = Content::Emit(prefab);
    renderer_->object().SetParent(FieldAssistant::main->sceneFolder.get(), Object::Keep::Local);
    isScheduled_ = false;
}

void SharedSurface::Schedule(const SlotRenderer& prefab, FindCells findCells) {
    EmitRenderer(prefab);
    if (!std::exchange(isScheduled_, true)) renderer_->StartSequence(CoverNextFrame(std::move(findCells)));
}

Sequence SharedSurface::CoverNextFrame(FindCells findCells) {
    co_await NextFrame();
    isScheduled_ = false;
    renderer_->Rebuild(findCells());
}

}  // namespace lark
