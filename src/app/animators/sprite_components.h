#pragma once

#include <vector>

#include "core/sorting_layer_and_order.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace lark {

/// Shows one of its sprites, drawn at random, on its object's `SpriteRenderer` or `Image`.
class SetRandomSprite final : public Component {
public:
    enum class Target { Sprite, Image };

    static void Describe(Description<SetRandomSprite>& type);

    Target target = Target::Sprite;
    std::vector<Sprite> sprites;

    void OnStart() override;
};

/// Puts its object's renderer of one kind on a sorting layer, at an order.
class SetSortingLayer final : public Component {
public:
    enum class SortingLayerType { Mesh, Particle, Trail, Sprite };

    static void Describe(Description<SetSortingLayer>& type);

    SortingLayerType type = SortingLayerType::Mesh;
    SortingLayerAndOrder sorting;

    void OnStart() override;
};

/// Scales its sprite to cover the main camera's view.
class SpriteStretch final : public Component {
public:
    static void Describe(Description<SpriteStretch>& type);

    bool KeepAspectRatio = false;

    void OnStart() override;
};

/// Makes interface images of world sprites.
class SpriteToUI final : public Component {
public:
    static void Describe(Description<SpriteToUI>& type);

    void ConvertToUI();

    std::vector<Handle<Object>> objects;
};

}  // namespace lark
