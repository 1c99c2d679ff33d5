/*
 * Passes a mesh to Shapes with the object's placement and paint, and lets material properties set
 * by name change its tint and texture scale.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/shapes.h"
#include "engine/scene/description.h"

namespace lark {

void MeshRenderer::Describe(Description<MeshRenderer>& type) {
    type.Base<Painted>().Field("sprite", &MeshRenderer::sprite).Field("secondSprite", &MeshRenderer::secondSprite);
}

void MeshRenderer::Draw(DrawList& list, const DrawState& state) {
    Shapes(list, state.placement.toWorld, PaintIn(state)).Triangles(mesh, sprite, secondSprite, textureScale);
}

void MeshRenderer::SetColor(std::string_view property, Color value) {
    if (property == "_TintColor") return void(color = value);
    Painted::SetColor(property, value);
}

// The scale reaches only uv in Shapes::Triangles, while uv2 is used as it stands. Other property
// names are ignored.
void MeshRenderer::SetTextureScale(std::string_view property, Vec2 scale) {
    if (property == "_MainTex") textureScale = scale;
}

}  // namespace lark
