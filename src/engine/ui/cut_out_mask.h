#pragma once

#include "engine/render/drawable.h"
#include "engine/render/mesh.h"
#include "engine/ui/pointer_listener.h"

namespace lark {

/// Veils the whole screen in its colour, but for a soft, rounded hole over another object. Lengths are screen units.
class CutOutMask : public Drawable, public PointerTarget {
public:
    static void Describe(Description<CutOutMask>& type);

    void Draw(DrawList& list, const DrawState& state) override;
    void OnEnable() override { hole_.reset(); }
    void OnLateFrame() override;

    /// Where the hole is going, on the screen. When the target is gone, where it was.
    std::optional<Rect> Hole() const;
    bool HoleContains(Vec2 screenPoint) const;
    /// Where its object has a rectangle, the veil stops presses there and the hole lets them through.
    bool Catches(Vec2 screenPoint) const override { return !HoleContains(screenPoint); }

    Handle<Object> target;
    /// Fits the picture that the target shows, where that is smaller than its rectangle.
    bool preserveAspect = true;
    Vec2 padding{12, 12};
    float cornerRadius = 56;
    float softness = 28;

private:
    void BuildVeil(const Rect& hole);

    std::optional<Rect> hole_;  ///< As it is shown, gliding after the target.
    Mesh veil_;
};

}  // namespace lark
