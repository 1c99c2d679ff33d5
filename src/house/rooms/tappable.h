#pragma once

#include "engine/scene/binding.h"

namespace lark {

/// Something in the house that can be tapped on its object's collider.
class Tappable : public Component {
public:
    /// The one that is drawn in front at a point of the world, or null.
    static Tappable* At(Vec2 point);
    /// Whether the release that is being handled ends a drag. Only the first to ask is told so.
    static bool ConsumePan();

    /// A press began and ended on it. That may have been a drag, or on the interface above.
    virtual void OnTap() = 0;
};

/// Hands taps to the scene's `Tappable`s. One is enough.
class TapDispatcher final : public Component {
public:
    void OnFrame() override;

private:
    Handle<Tappable> pressed_;
};

/// A tappable whose effect is written in the scene.
class WorldButton final : public Tappable {
public:
    static void Describe(Description<WorldButton>& type);

    void OnTap() override;

    std::string sound;
    SceneEvent<> onTap;
};

}  // namespace lark
