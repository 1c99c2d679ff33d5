#pragma once

#include "engine/render/sorting_layer.h"
#include "engine/scene/component.h"

namespace lark {

/// The root of an interface: its rectangle is the screen, and everything under it is painted in the order of the
/// tree. Canvases are sorted with the world's drawables and with each other; one inside another is lifted out of
/// the outer one's order and keeps its own rectangle.
class Canvas : public Component {
public:
    static void Describe(Description<Canvas>& type);

    SortingLayer sortingLayer = SortingLayer::Named("Interface");
    int order = 0;

private:
    void OnPlace() override;
    void OnEnable() override { FitScreen(); }
    void OnFrame() override { FitScreen(); }
    void FitScreen();

    bool isOutermost_ = false;
};

}  // namespace lark
