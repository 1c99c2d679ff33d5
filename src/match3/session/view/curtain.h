#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace lark {

/// Covers the screen from side to side below its origin: a hem of repeated tiles, and a body under that.
class Curtain final : public Drawable {
public:
    static void Describe(Description<Curtain>& type);

    void Draw(DrawList& list, const DrawState& state) override;

    Sprite hem;
    Vec2 hemSize{0.7f, 0.7f};  ///< Of one tile, in world units.
    /// Whether anything is drawn under the hem.
    bool hasBody = true;
};

}  // namespace lark
