/*
 * Turns two lists of walled cells into a single mesh of bars and caps, and can draw those lists
 * from a level's design. `LoadLevel` finds the walls and hands them to `Rebuild`, which keeps
 * copies, empties the mesh and fills it again from nothing. Positions are worked out in cells and
 * multiplied by the slot offset at the end.
 */
#include "match3/session/board/border_renderer.h"

#include "core/collections.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/description.h"
#include "match3/session/board/running_level.h"
#include "match3/session/extensions/wall.h"
#include "match3/session/flow/level_assistant.h"

namespace lark {
namespace {

/// Where the caps go: the ends of each run of walls along `along`.
void AddEndsOfRuns(std::span<const int2> walls, int2 along, std::vector<int2>& ends) {
    // The list is shared by the horizontal and the vertical runs, so a point where both end gets
    // one cap instead of two on top of each other.
    const auto add = [&](int2 end) {
        if (std::ranges::count(ends, end) == 0) ends.push_back(end);
    };
    for (const int2 wall : walls) {
        // A wall reaches from its own cell's corner to the next one along the run, hence the
        // uneven pair. Walls at (1, 0) and (2, 0) along (1, 0) give caps at (1, 0) and (3, 0); the
        // joint at (2, 0) has a neighbour on both sides and gets none.
        if (std::ranges::count(walls, wall - along) == 0) add(wall);
        if (std::ranges::count(walls, wall + along) == 0) add(wall + along);
    }
}

/// A quad of its own four points, with (u, v) given for its bottom and its top.
void AddQuad(Mesh& mesh, Vec2 centre, Vec2 size, const TextureRect& picture, float bottomV, float topV) {
    const Vec2 half = size / 2.f;
    // Taken before the points are added, so that the indices refer to this quad. The four
    // `push_back` calls must keep the order bottom left, bottom right, top left, top right.
    const int bl = static_cast<int>(mesh.vertices.size());
    const int br = bl + 1, tl = bl + 2, tr = bl + 3;
    mesh.vertices.push_back({.position = centre - half, .uv = {picture.xMin(), bottomV}});
    mesh.vertices.push_back({.position = {centre.x + half.x, centre.y - half.y}, .uv = {picture.xMax(), bottomV}});
    mesh.vertices.push_back({.position = {centre.x - half.x, centre.y + half.y}, .uv = {picture.xMin(), topV}});
    mesh.vertices.push_back({.position = centre + half, .uv = {picture.xMax(), topV}});
    // Two triangles that share the diagonal, both wound clockwise. Reversing just one would make
    // them face opposite ways.
    mesh.triangles.insert(mesh.triangles.end(), {br, bl, tl, tl, tr, br});
}

// A zero on either axis switches that kind of quad off, which saves adding points that cover
// nothing.
bool HasArea(Vec2 scale) {
    return scale.x != 0 && scale.y != 0;
}

}  // namespace

void BorderRenderer::Describe(Description<BorderRenderer>& type) {
    type.Field("material", &BorderRenderer::material)
        .Field("sorting", &BorderRenderer::sorting)
        .Field("vB", &BorderRenderer::vB)
        .Field("vBorderOffset", &BorderRenderer::vBorderOffset)
        .Field("vBorderScale", &BorderRenderer::vBorderScale)
        .Field("hB", &BorderRenderer::hB)
        .Field("hBorderOffset", &BorderRenderer::hBorderOffset)
        .Field("hBorderScale", &BorderRenderer::hBorderScale)
        .Field("corners", &BorderRenderer::corners)
        .Field("cR", &BorderRenderer::cR)
        .Field("cornerOffset", &BorderRenderer::cornerOffset)
        .Field("cornerScale", &BorderRenderer::cornerScale);
}

void BorderRenderer::Rebuild(std::span<const int2> vertical, std::span<const int2> horizontal) {
    verticalBorders = Utils::ToList(vertical);
    horizontalBorders = Utils::ToList(horizontal);

    MeshRenderer& renderer = Require<MeshRenderer>();
    if (!mesh) {
        mesh = &renderer.mesh;
        mesh->name = object().name + "_BRMesh";
    }
    mesh->Clear();

    const float s = RunningLevel::SlotOffset();
    // Whole coordinates are the bottom left corner of a cell. The left edge of cell (2, 3) thus
    // has its middle at (2, 3.5), before the offset and the scaling.
    const auto at = [s](int2 cell, Vec2 shift) { return (Vec2(cell.x, cell.y) + shift) * s; };
    if (HasArea(vBorderScale)) {
        for (const int2 p : verticalBorders) {
            // Subtracting from 1 turns a y counted from the top into a v counted from the bottom.
            // With y from 0.25 to 0.5, this bar runs from v 0.75 at its foot to 0.5 at its head,
            // while the horizontal one runs from 0.5 to 0.75.
            AddQuad(*mesh, at(p, Vec2{0, 0.5f} + vBorderOffset), vBorderScale * s, vB, 1 - vB.yMin(), 1 - vB.yMax());
        }
    }
    if (HasArea(hBorderScale)) {
        for (const int2 p : horizontalBorders) {
            AddQuad(*mesh, at(p, Vec2{0.5f, 0} + hBorderOffset), hBorderScale * s, hB, 1 - hB.yMax(), 1 - hB.yMin());
        }
    }
    if (corners && HasArea(cornerScale)) {
        std::vector<int2> caps;
        AddEndsOfRuns(horizontalBorders, {1, 0}, caps);
        AddEndsOfRuns(verticalBorders, {0, 1}, caps);
        for (const int2 c : caps)
            AddQuad(*mesh, at(c, cornerOffset), cornerScale * s, cR, 1 - cR.yMax(), 1 - cR.yMin());
    }

    renderer.sprite = material;
    if (sorting) {
        renderer.sortingLayer = sorting->layerID;
        renderer.order = sorting->order;
    }
}

void BorderRenderer::LoadLevel() {
    LevelAssistant* levels = LevelAssistant::main.get();
    const auto design = levels ? levels->LoadDesign(static_cast<int>(levels->designs.size())) : nullptr;
    // Without a design the method leaves the present drawing alone.
    if (!design) return;
    const auto walls = std::ranges::find_if(design->extensions, [](const ILevelExtension::LevelExtensionInfo& info) {
        return info.prefab && info.prefab->object().Get<Wall>();
    });
    std::vector<int2> vertical;
    std::vector<int2> horizontal;
    for (const SlotSettings& settings : design->slots) {
        // A level without a wall extension has no walls: both lists stay empty, and the rebuild
        // below wipes the old bars. The test also guards the dereference of `walls`.
        if (walls == design->extensions.end()) break;
        if (Wall::IsWall(settings.position, Side::Left, *design, *walls)) vertical.push_back(settings.position);
        if (Wall::IsWall(settings.position, Side::Bottom, *design, *walls)) horizontal.push_back(settings.position);
    }
    Rebuild(vertical, horizontal);
}

}  // namespace lark
