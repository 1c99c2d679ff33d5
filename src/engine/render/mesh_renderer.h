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

    Mesh mesh;
    Sprite sprite;        ///< For `MeshVertex::uv`. Without one the mesh is a flat colour.
    Sprite secondSprite;  ///< For `MeshVertex::uv2`.
};

}  // namespace lark
