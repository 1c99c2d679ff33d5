#pragma once

#include "engine/render/sorting_layer.h"
#include "engine/scene/component.h"

namespace lark {

class Camera;

/// Everything under it is drawn in the order of the tree, in its sorting layer and order, with art units of its own
/// axes. An outermost canvas covers the screen and is drawn on it. A canvas `inWorld`, even one under another canvas,
/// stands in the world: it is as large as its `size`, and is drawn through the cameras that see its object's layer, or
/// through `worldCamera` alone once that is set. The pointer never reaches what is under it: colliders are for that.
class Canvas : public Component {
public:
    static void Describe(Description<Canvas>& type);

    /// Its own `inWorld`, or that of a canvas around it.
    bool IsInWorld() const;
    /// Those on active objects, in the order they were enabled.
    static const std::vector<Handle<Canvas>>& Enabled();
    void SetCamera(Handle<Camera> camera) { worldCamera = camera; }

    SortingLayer sortingLayer = SortingLayer::Named("Interface");
    int order = 0;
    bool inWorld = false;
    Handle<Camera> worldCamera;

private:
    void OnPlace() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override { FitScreen(); }
    void FitScreen();

    bool isOutermost_ = false;
};

}  // namespace lark
