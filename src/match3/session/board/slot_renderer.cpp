/*
 * Builds one mesh for a set of board cells: a quad on each cell, strips along the open edges and
 * small pieces at the corners. A rebuild replaces the list of cells, and a MeshBuild made for that
 * one call turns it into points and faces, held by index, then into vertices and triangles. Its
 * steps share a few vectors and run in a fixed order: the neighbours of the cells decide the
 * borders, the borders decide which points move inward, and the pieces are laid from the moved
 * points.
 */
#include "match3/session/board/slot_renderer.h"

#include <map>
#include <stdexcept>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/description.h"
#include "engine/scene/value_text.h"
#include "match3/session/board/running_level.h"
#include "match3/session/flow/level_assistant.h"

namespace lark {
namespace {

using Utils::RotateSide;

// Cells that meet along an edge share their points, while each piece of the outline owns its four.
struct Point {
    Vec2 position;
    int id = 0;  ///< Its index among the mesh's vertices.
    Vec2 uv1;
    // Corners of cells keep this value, which lies outside a picture's range of 0 to 1. AddPiece
    // sets a real place in the picture instead.
    Vec2 uv2{-1, 0};
};

/// Three points by their index.
struct Triangle {
    int a = 0, b = 0, c = 0;
};

/// Points by their index, as a cell or a piece of the outline.
struct Face {
    // A piece takes the number of the cell it was made for, so that Assemble keeps the two
    // together in the triangle list.
    int sortID = 0;
    int bl = 0, br = 0, tl = 0, tr = 0;
};

struct Cell {
    int2 coord;
    // Index in `faces_`. It stays right because that vector only grows until Assemble sorts it.
    size_t face = 0;
    std::vector<Side> near;  ///< The sides whose neighbour is drawn too.
    int sortID = 0;

    bool IsNear(Side side) const { return std::ranges::count(near, side) > 0; }
    void Forget(Side side) { std::erase(near, side); }
};

/// An open side of a cell: an edge, or a convex or concave corner.
struct Border {
    size_t cell = 0;
    Side side = Side::Null;
    // Tells a convex corner from a concave one, and means nothing on a straight side.
    bool outer = true;
    /// For a concave corner in an empty cell beside a contact at a corner, which has no cell of its own.
    std::optional<int> point;
    int sortID = 0;
};

/// The two corners of a face on a straight side, or its one corner on a slanted side.
std::vector<int Face::*> CornersOn(Side side) {
    switch (side) {
        case Side::Right: return {&Face::br, &Face::tr};
        case Side::Top: return {&Face::tl, &Face::tr};
        case Side::Left: return {&Face::bl, &Face::tl};
        case Side::Bottom: return {&Face::bl, &Face::br};
        case Side::TopRight: return {&Face::tr};
        case Side::TopLeft: return {&Face::tl};
        case Side::BottomLeft: return {&Face::bl};
        case Side::BottomRight: return {&Face::br};
        default: return {};
    }
}

class MeshBuild {
public:
    // Keeps a reference to the renderer, so the renderer has to outlive the build.
    MeshBuild(const SlotRenderer& renderer, float cell) : renderer_(renderer), s_(cell) {}

    // Meant for one use, since the steps append to the vectors. CutCornerContacts goes before
    // AddBorders because it edits `near`, from which the borders are found. MoveInward goes before
    // the pieces, because they copy the positions they start from and would otherwise stay at the
    // old outline.
    Mesh Run() && {
        AddCells();
        if (HasOffset()) CutCornerContacts();
        AddBorders();
        if (!HasOffset()) FillCornerContacts();
        MoveInward();
        AddCorners();
        AddStrips();
        return Assemble();
    }

private:
    bool HasOffset() const {
        return renderer_.offsetLeft > 0 || renderer_.offsetRight > 0 || renderer_.offsetTop > 0 ||
               renderer_.offsetBottom > 0;
    }

    void AddCells() {
        std::map<int2, int> shared;
        const auto pointAt = [&](int2 corner) {
            // The index offered is the size before the push, so a corner met again returns its
            // first index. Cells (0, 0) and (1, 0) thus make six points, not eight, and a shared
            // corner moves for both cells at once.
            const auto [found, isNew] = shared.emplace(corner, static_cast<int>(points_.size()));
            if (isNew) points_.push_back({.position = Vec2(corner.x, corner.y) * s_});
            return found->second;
        };
        for (const int2 coord : renderer_.slots) {
            // Orders the cells from the top row down and from left to right within a row: (0, 1)
            // gives -100, (3, 0) gives 3. Rows stay apart while the columns span fewer than 100
            // cells.
            Cell cell{.coord = coord, .face = faces_.size(), .sortID = coord.x - 100 * coord.y};
            for (const Side side : Utils::allSides) {
                if (std::ranges::count(renderer_.slots, coord + Utils::ToInt2(side)) > 0) cell.near.push_back(side);
            }
            faces_.push_back({.sortID = cell.sortID,
                              .bl = pointAt(coord),
                              .br = pointAt(coord + int2{1, 0}),
                              .tl = pointAt(coord + int2{0, 1}),
                              .tr = pointAt(coord + int2{1, 1})});
            cells_.push_back(std::move(cell));
        }
    }

    /// Two cells that touch at a corner alone get outlines of their own.
    void CutCornerContacts() {
        for (Cell& cell : cells_) {
            // Looking only upward meets each pair once, from its lower cell.
            for (const Side side : {Side::TopRight, Side::TopLeft}) {
                if (!IsCornerContact(cell, side)) continue;
                int& corner = faces_[cell.face].*CornersOn(side)[0];
                // The lower cell takes a copy of the corner and the upper one keeps the original.
                // With a shared point, MoveInward would pull it towards both cells in turn instead
                // of parting them.
                points_.push_back(points_[static_cast<size_t>(corner)]);
                corner = static_cast<int>(points_.size()) - 1;
                // With the diagonal forgotten on both cells, AddBorders gives each a convex corner
                // there, and AddStrips does not shorten their strips. Only slanted sides are ever
                // forgotten, and IsCornerContact tests straight ones beside them, so the order of
                // the cells does not matter.
                cell.Forget(side);
                if (Cell* other = CellAt(cell.coord + Utils::ToInt2(side))) other->Forget(Utils::MirrorSide(side));
            }
        }
    }

    // True when the diagonal neighbour is drawn but neither cell between them is: (0, 0) and (1,
    // 1) without (1, 0) and (0, 1).
    static bool IsCornerContact(const Cell& cell, Side side) {
        return cell.IsNear(side) && !cell.IsNear(RotateSide(side, 1)) && !cell.IsNear(RotateSide(side, -1));
    }

    // Null if no such cell is drawn. The pointer holds only while `cells_` does not grow, which is
    // so once AddCells is done.
    Cell* CellAt(int2 coord) {
        const auto found = std::ranges::find(cells_, coord, &Cell::coord);
        return found != cells_.end() ? &*found : nullptr;
    }

    void AddBorders() {
        for (size_t i = 0; i < cells_.size(); ++i) {
            const Cell& cell = cells_[i];
            for (const Side side : Utils::allSides) {
                if (cell.IsNear(side)) continue;
                if (Utils::IsStraight(side)) {
                    borders_.push_back({.cell = i, .side = side, .sortID = cell.sortID});
                    continue;
                }
                // The two straight neighbours beside the corner decide its kind. With neither
                // drawn it is convex, with both it is concave. With just one the outline runs
                // straight on and needs no piece: for (0, 0) beside (1, 0), the top right of (0,
                // 0) is such a place.
                const bool first = cell.IsNear(RotateSide(side, 1)), second = cell.IsNear(RotateSide(side, -1));
                if (first == second)
                    borders_.push_back({.cell = i, .side = side, .outer = !first, .sortID = cell.sortID});
            }
        }
    }

    /// Without offsets two cells that touch at a corner alone stay joined: the empty cells beside them get concave
    /// corners.
    void FillCornerContacts() {
        for (const Cell& cell : cells_) {
            for (const Side side : {Side::TopRight, Side::TopLeft}) {
                if (!IsCornerContact(cell, side)) continue;
                const int point = faces_[cell.face].*CornersOn(side)[0];
                const bool right = side == Side::TopRight;
                // For cells (0, 0) and (1, 1) the shared point is (1, 1). The TopLeft piece
                // reaches from it into the empty cell (0, 1), and the BottomRight piece into the
                // empty cell (1, 0).
                for (const Side corner :
                     {right ? Side::TopLeft : Side::TopRight, right ? Side::BottomRight : Side::BottomLeft}) {
                    borders_.push_back({.side = corner, .outer = false, .point = point, .sortID = cell.sortID});
                }
            }
        }
    }

    // Moves the corners of all open edges, one straight side at a time. A convex corner lies on
    // two open edges, so it moves along both axes.
    void MoveInward() {
        for (const Side side : Utils::straightSides) {
            std::vector<int> moving;
            for (const Border& border : borders_) {
                if (border.side != side) continue;
                for (int Face::* corner : CornersOn(side)) moving.push_back(faces_[cells_[border.cell].face].*corner);
            }
            // Neighbouring cells list their shared corner twice. Without this step it would move
            // by twice the offset and put a dent in a straight edge.
            std::ranges::sort(moving);
            const auto [end, last] = std::ranges::unique(moving);
            moving.erase(end, last);
            // The vector from Inward points out of the cell, hence the subtraction: on the right
            // side x gets smaller.
            for (const int point : moving) points_[static_cast<size_t>(point)].position -= Inward(side);
        }
    }

    /// How far the outline moves in from that side.
    Vec2 Inward(Side side) const {
        switch (side) {
            case Side::Right: return {s_ * renderer_.offsetRight, 0};
            case Side::Top: return {0, s_ * renderer_.offsetTop};
            case Side::Left: return {-s_ * renderer_.offsetLeft, 0};
            default: return {0, -s_ * renderer_.offsetBottom};
        }
    }

    void AddCorners() {
        for (const Side side : Utils::slantedSides) {
            const float across = Utils::X(side) > 0 ? renderer_.sizeRight : renderer_.sizeLeft;
            const float up = Utils::Y(side) > 0 ? renderer_.sizeTop : renderer_.sizeBottom;
            // A corner piece is as wide as the vertical strip beside it and as high as the
            // horizontal one, so without either it has no area.
            if (across == 0 || up == 0) continue;
            const Vec2 reach =
                Vec2(static_cast<float>(Utils::X(side)) * across, static_cast<float>(Utils::Y(side)) * up) * s_;
            for (const Border& border : borders_) {
                if (border.side != side) continue;
                // The argument of value_or is worked out even when `point` is set. A border from
                // FillCornerContacts leaves `cell` at 0, which is a valid index because such a
                // border comes from an existing cell.
                const int corner = border.point.value_or(faces_[cells_[border.cell].face].*CornersOn(side)[0]);
                // A copy, since AddPiece grows `points_` and may move its contents.
                const Vec2 from = points_[static_cast<size_t>(corner)].position;
                // The reach is negative to the left and downward, so the two ends are put in
                // order. At corner (0, 0) with a unit cell and sizes of 0.2, BottomLeft gives a
                // quad from (-0.2, -0.2) to (0, 0).
                const Rect quad{glm::min(from, from + reach), glm::max(from, from + reach)};
                AddPiece(quad, border.outer ? renderer_.OuterCornerRect(side) : renderer_.InnerCornerRect(side),
                         border.sortID);
            }
        }
    }

    void AddStrips() {
        for (const Side side : Utils::straightSides) {
            const float size = renderer_.BorderSize(side);
            if (size == 0) continue;
            const Vec2 outward(Utils::X(side), Utils::Y(side));
            for (const Border& border : borders_) {
                if (border.side != side) continue;
                const Cell& cell = cells_[border.cell];
                const std::vector<int Face::*> ends = CornersOn(side);
                const Vec2 a = points_[static_cast<size_t>(faces_[cell.face].*ends[0])].position;
                const Vec2 b = points_[static_cast<size_t>(faces_[cell.face].*ends[1])].position;
                // Swapping the components of `outward` keeps only the extent along the edge. For
                // the top of cell (0, 0), with a unit cell, no offsets and a size of 0.2, the
                // length is (1, 0), the thickness (0, 0.2) and the centre (0.5, 1.1), so the strip
                // covers (0, 1) to (1, 1.2).
                const Vec2 length = glm::abs(b - a) * glm::abs(Vec2(outward.y, outward.x));
                const Vec2 thickness = glm::abs(outward) * s_ * size;
                const Vec2 centre = (a + b) / 2.f + outward * thickness / 2.f;
                // BorderRect asks where the cells lie as seen from the strip. A strip on a top
                // edge has its cells below, so it takes `BB`.
                AddPiece(Rect::Around(centre, length + thickness), renderer_.BorderRect(Utils::MirrorSide(side)),
                         border.sortID);
                // One step of turn gives the diagonal at an end of the strip and two steps give
                // the straight side at that end. A drawn diagonal means that a concave corner
                // already fills this end.
                for (const int turn : {-1, 1}) {
                    if (cell.IsNear(RotateSide(side, turn))) PullBack(RotateSide(side, 2 * turn));
                }
            }
        }
    }

    /// Shortens the strip just made at that end, where a concave corner takes its place.
    void PullBack(Side end) {
        // This has to follow AddPiece at once, as it takes the last face for the strip. The
        // strip's points are its own, so no cell is bent. Their places in the picture stay, so the
        // picture is squeezed, not cut.
        const Face& strip = faces_.back();
        for (int Face::* corner : CornersOn(end)) {
            Vec2& position = points_[static_cast<size_t>(strip.*corner)].position;
            switch (end) {
                // The right end meets the left edge of the diagonal cell, whose strip is
                // `sizeLeft` wide, so the size of the opposite side counts. The other ends work
                // the same way.
                case Side::Right: position.x -= s_ * renderer_.sizeLeft; break;
                case Side::Top: position.y -= s_ * renderer_.sizeBottom; break;
                case Side::Left: position.x += s_ * renderer_.sizeRight; break;
                default: position.y += s_ * renderer_.sizeTop; break;
            }
        }
    }

    void AddPiece(const Rect& quad, const TextureRect& picture, int sortID) {
        const auto add = [&](Vec2 position, Vec2 uv2) {
            points_.push_back({.position = position, .uv2 = uv2});
            return static_cast<int>(points_.size()) - 1;
        };
        faces_.push_back({.sortID = sortID,
                          .bl = add(quad.min, {picture.xMin(), picture.yMin()}),
                          .br = add({quad.max.x, quad.min.y}, {picture.xMax(), picture.yMin()}),
                          .tl = add({quad.min.x, quad.max.y}, {picture.xMin(), picture.yMax()}),
                          .tr = add(quad.max, {picture.xMax(), picture.yMax()})});
    }

    Mesh Assemble() {
        Mesh mesh;
        for (Point& point : points_) {
            point.id = static_cast<int>(mesh.vertices.size());
            // Measured in cells after the move inward, so an offset trims the repeated picture and
            // does not squeeze it: a right edge moved from 3 to 2.9 ends at 2.9.
            point.uv1 = point.position / s_;
            mesh.vertices.push_back({point.position, point.uv1, point.uv2});
        }
        // The faces may change places only now, as `Cell::face` is no longer needed. The stable
        // sort keeps a cell's quad ahead of its corners, and those ahead of its strips.
        std::ranges::stable_sort(faces_, {}, &Face::sortID);
        const auto id = [&](int corner) { return points_[static_cast<size_t>(corner)].id; };
        for (const Face& face : faces_) {
            // Both triangles share the diagonal from br to tl and wind clockwise with y upward.
            // Changing the order of one alone would make it face the other way.
            for (const Triangle& triangle : {Triangle{face.br, face.bl, face.tl}, Triangle{face.tl, face.tr, face.br}})
                mesh.triangles.insert(mesh.triangles.end(), {id(triangle.a), id(triangle.b), id(triangle.c)});
        }
        return mesh;
    }

    const SlotRenderer& renderer_;
    const float s_;
    std::vector<Point> points_;
    std::vector<Face> faces_;
    std::vector<Cell> cells_;
    std::vector<Border> borders_;
};

}  // namespace

bool ParseValue(std::string_view text, TextureRect& value) {
    std::array<float, 4> numbers{};
    // On bad text `value` keeps what it held.
    if (!ParseNumbers(text, numbers)) return false;
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
    return true;
}

void SlotRenderer::Describe(Description<SlotRenderer>& type) {
    type.Field("material", &SlotRenderer::material)
        .Field("rewriteMaterial", &SlotRenderer::rewriteMaterial)
        .Field("sorting", &SlotRenderer::sorting)
        .Field("offsetLeft", &SlotRenderer::offsetLeft)
        .Field("offsetRight", &SlotRenderer::offsetRight)
        .Field("offsetTop", &SlotRenderer::offsetTop)
        .Field("offsetBottom", &SlotRenderer::offsetBottom)
        .Field("sizeLeft", &SlotRenderer::sizeLeft)
        .Field("sizeRight", &SlotRenderer::sizeRight)
        .Field("sizeTop", &SlotRenderer::sizeTop)
        .Field("sizeBottom", &SlotRenderer::sizeBottom)
        .Field("oTL", &SlotRenderer::oTL)
        .Field("oTR", &SlotRenderer::oTR)
        .Field("oBL", &SlotRenderer::oBL)
        .Field("oBR", &SlotRenderer::oBR)
        .Field("iTL", &SlotRenderer::iTL)
        .Field("iTR", &SlotRenderer::iTR)
        .Field("iBL", &SlotRenderer::iBL)
        .Field("iBR", &SlotRenderer::iBR)
        .Field("BL", &SlotRenderer::BL)
        .Field("BR", &SlotRenderer::BR)
        .Field("BB", &SlotRenderer::BB)
        .Field("BT", &SlotRenderer::BT);
}

// An empty list is fine: every step of the build then has nothing to walk, and the mesh comes out
// empty.
void SlotRenderer::Rebuild(std::vector<int2> positions) {
    slots = std::move(positions);
    RebuildMesh();
}

void SlotRenderer::RebuildMesh() {
    auto* renderer = Get<MeshRenderer>();
    // Without a MeshRenderer the new cells are still kept in `slots`, but no mesh is built.
    if (!renderer) return;
    if (!mesh) mesh = &renderer->mesh;
    *mesh = MeshBuild(*this, RunningLevel::SlotOffset()).Run();
    // The mesh from Assemble has no name, so the name is set again after each build.
    mesh->name = object().name + "_SRMesh";
    if (rewriteMaterial) renderer->secondSprite = material;
    if (sorting) {
        renderer->sortingLayer = sorting->layerID;
        renderer->order = sorting->order;
    }
}

// AddStrips takes 0 to mean that the side has no strip.
float SlotRenderer::BorderSize(Side side) const {
    switch (side) {
        case Side::Right: return sizeRight;
        case Side::Top: return sizeTop;
        case Side::Left: return sizeLeft;
        case Side::Bottom: return sizeBottom;
        default: return 0;
    }
}

const TextureRect& SlotRenderer::OuterCornerRect(Side side) const {
    switch (side) {
        case Side::TopRight: return oBR;
        case Side::TopLeft: return oBL;
        case Side::BottomLeft: return oTL;
        case Side::BottomRight: return oTR;
        default: throw std::invalid_argument("The side is straight");
    }
}

const TextureRect& SlotRenderer::InnerCornerRect(Side side) const {
    switch (side) {
        case Side::TopRight: return iTL;
        case Side::TopLeft: return iTR;
        case Side::BottomLeft: return iBR;
        case Side::BottomRight: return iBL;
        default: throw std::invalid_argument("The side is straight");
    }
}

const TextureRect& SlotRenderer::BorderRect(Side side) const {
    switch (side) {
        case Side::Right: return BR;
        case Side::Top: return BT;
        case Side::Left: return BL;
        case Side::Bottom: return BB;
        default: throw std::invalid_argument("The side is not straight");
    }
}

void SlotRenderer::LoadLevel() {
    LevelAssistant* levels = LevelAssistant::main.get();
    const auto design = levels ? levels->LoadDesign(static_cast<int>(levels->designs.size())) : nullptr;
    // Without an assistant or a design the present cells and mesh stay as they are.
    if (!design) return;
    std::vector<int2> cells;
    for (const SlotSettings& settings : design->slots) cells.push_back(settings.position);
    Rebuild(std::move(cells));
}

}  // namespace lark
