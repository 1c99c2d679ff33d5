#pragma once

#include "engine/render/mesh.h"
#include "engine/render/painted.h"
#include "engine/render/sprite.h"

namespace lark {

/// Shows a mesh that code builds, in the object's own axes.
class MeshRenderer : public Painted {
public:
    static void Describe(Description<MeshRenderer>& type);

    void Draw(DrawList& list, const DrawState& state) override;

    /// Its material's properties by name: "_TintColor" is `color`.
    void SetColor(std::string_view property, Color value) override;
    /// "_MainTex" is `sprite`, whose `uv` are multiplied by the scale.
    void SetTextureScale(std::string_view property, Vec2 scale);

    Mesh mesh;
    Sprite sprite;        ///< For `MeshVertex::uv`. Without one the mesh is a flat colour.
    Sprite secondSprite;  ///< For `MeshVertex::uv2`.
    Vec2 textureScale{1, 1};
};

}  // namespace lark
