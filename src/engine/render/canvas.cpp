#include "engine/render/canvas.h"

#include "engine/render/screen.h"
#include "engine/scene/description.h"

namespace lark {

void Canvas::Describe(Description<Canvas>& type) {
    type.Field("sortingLayer", &Canvas::sortingLayer).Field("order", &Canvas::order);
}

void Canvas::OnPlace() {
    isOutermost_ = !object().parent() || !object().parent()->GetInParents<Canvas>();
    FitScreen();
}

void Canvas::FitScreen() {
    if (isOutermost_) transform().size = Screen::Size();
}

}  // namespace lark
