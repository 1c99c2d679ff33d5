#pragma once

#include <vector>

#include "core/sorting_layer_and_order.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace lark {

/// Gives the sprite to the object's `SpriteRenderer` or `Image`, whichever it has.
void ShowSprite(const Object& object, Sprite sprite);

class SetRandomSprite final : public Component {
public:
    static void Describe(Description<SetRandomSprite>& type);

    std::vector<Sprite> sprites;

    void OnStart() override;
};

class SetSortingLayer final : public Component {
public:
    static void Describe(Description<SetSortingLayer>& type);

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
