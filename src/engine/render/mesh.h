#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace lark {

struct MeshVertex {
    Vec2 position{};
    /// (0, 0) is the bottom left of the sprite's box and (1, 1) its top right. Beyond them the sprite repeats.
    Vec2 uv{};
    /// The same for the second sprite, which a triangle shows in place of the first unless x is negative.
    Vec2 uv2{-1, 0};
    Color color;
};

struct Mesh {
    /// Says whose it is when meshes are listed.
    std::string name;
    std::vector<MeshVertex> vertices;
    std::vector<int> triangles;  ///< Three indices each, wound either way.

    void Clear() {
        vertices.clear();
        triangles.clear();
    }

    /// The corners go round the quad.
    void AddQuad(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, const MeshVertex& d) {
        const int first = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c, d});
        triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
};

}  // namespace lark
