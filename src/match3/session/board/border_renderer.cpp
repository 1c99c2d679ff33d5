#include "match3/session/board/border_renderer.h"

#include "engine/scene/description.h"

namespace lark {
namespace {

void AddEndsOfRuns(std::span<const int2> walls, int2 along, std::vector<int2>& ends) {
    const auto add = [&](int2 end) {
        if (std::ranges::count(ends, end) == 0) ends.push_back(end);
    };
    for (const int2 wall : walls) {
        if (std::ranges::count(walls, wall - along) == 0) add(wall);
        if (std::ranges::count(walls, wall + along) == 0) add(wall + along);
    }
}

}  // namespace

void BorderRenderer::Describe(Description<BorderRenderer>& type) {
    type.Base<Drawable>()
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

void BorderRenderer::Rebuild(std::span<const int2> verticalBorders, std::span<const int2> horizontalBorders) {
    ClearTiles();
    for (const int2 cell : verticalBorders) Lay(vB, Vec2(cell.x, cell.y + 0.5) + vBorderOffset, vBorderScale);
    for (const int2 cell : horizontalBorders) Lay(hB, Vec2(cell.x + 0.5, cell.y) + hBorderOffset, hBorderScale);
    if (!corners) return;

    std::vector<int2> ends;
    AddEndsOfRuns(horizontalBorders, {1, 0}, ends);
    AddEndsOfRuns(verticalBorders, {0, 1}, ends);
    for (const int2 end : ends) Lay(cR, Vec2(end.x, end.y) + cornerOffset, cornerScale);
}

}  // namespace lark
