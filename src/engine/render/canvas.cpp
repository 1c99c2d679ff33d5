/*
 * Keeps the list of enabled canvases and holds an outermost interface canvas to the size of the
 * screen. The fit is repeated on enabling, on placing and on each frame, so it follows a window
 * that changes size.
 */
#include "engine/render/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/description.h"

namespace lark {
namespace {

std::vector<Handle<Canvas>> enabledCanvases;

}  // namespace

void Canvas::Describe(Description<Canvas>& type) {
    type.Field("sortingLayer", &Canvas::sortingLayer)
        .Field("order", &Canvas::order)
        .Field("inWorld", &Canvas::inWorld)
        .Field("worldCamera", &Canvas::worldCamera);
}

bool Canvas::IsInWorld() const {
    const Canvas* outer = object().parent() ? object().parent()->GetInParents<Canvas>() : nullptr;
    // Climbs canvas by canvas until one has `inWorld` set or none is left.
    return inWorld || (outer && outer->IsInWorld());
}

const std::vector<Handle<Canvas>>& Canvas::Enabled() {
    return enabledCanvases;
}

void Canvas::OnEnable() {
    enabledCanvases.emplace_back(this);
    FitScreen();
}

void Canvas::OnDisable() {
    std::erase(enabledCanvases, Handle<Canvas>(this));
}

void Canvas::OnPlace() {
    // Remembered here so that the fit on each frame needs no walk up the tree.
    isOutermost_ = !object().parent() || !object().parent()->GetInParents<Canvas>();
    FitScreen();
}

void Canvas::FitScreen() {
    if (isOutermost_ && !inWorld) transform().size = Screen::Size();
}

}  // namespace lark
