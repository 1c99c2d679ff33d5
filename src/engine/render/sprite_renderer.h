#pragma once

#include "engine/render/painted.h"
#include "engine/render/sprite.h"

namespace lark {

/// Shows a sprite at its own size, with its pivot on the object. Without a sprite it shows nothing.
class SpriteRenderer : public Painted {
public:
    static void Describe(Description<SpriteRenderer>& type);

    void Draw(DrawList& list, const DrawState& state) override;
    /// "_Tex" is a picture laid over the sprite's centre at its own size, or smaller where it would not fit in "_Size"
    /// (in the object's own units); no sprite takes it away.
    void SetTexture(std::string_view name, Sprite value) override;
    void SetVector(std::string_view name, Vec2 value) override;
    Sprite GetTexture(std::string_view name) const { return name == "_Tex" ? overlay_ : Sprite(); }

    /// The sprite's box in the object's own axes.
    Rect LocalBounds() const;
    /// A polygon around the sprite's solid pixels, grown sideways by `margin` art units, in the object's own axes.
    std::vector<Vec2> LocalOutline(float margin = 0) const;

    Sprite sprite;
    bool flipX = false;
    bool flipY = false;

private:
    Affine ArtToLocal(float artUnit) const;

    Sprite overlay_;
    Vec2 overlaySize_;
};

}  // namespace lark
