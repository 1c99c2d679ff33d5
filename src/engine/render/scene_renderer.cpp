/*
 * Turns the tree of active objects into one sorted draw list a frame and submits it. Building
 * walks down from the scene's roots, handing each object's draw state to its children by value,
 * and collects an item for each drawable that may show. The items are then painted by sorting
 * layer, order and place in the tree, either once on the screen or once for each camera that sees
 * them. One static painter keeps the buffers and the scene's name between frames. Building begins
 * the texture frame that submitting ends, so the two are called in pairs.
 */
#include "engine/render/scene_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/run_reset.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "platform/display.h"

namespace lark {
namespace {

// Moves the origin from the window's centre to its corner. Unlike Screen::ToPixels it does not
// flip y, so these pixels count from the bottom left.
Affine ScreenToPixels() {
    return Affine::From(Vec2(platform::Display::Get().PixelSize()) / 2.f, 0, Vec2(Screen::PixelsPerUnit()));
}

// In a window of 1000 by 1000 pixels the game's area is 1440 by 1920 units, or 750 by 1000 pixels,
// so the viewport runs from x = 125 to 875 and the rest is bars.
Rect Viewport() {
    const Rect exact = ScreenToPixels().Bounds(Screen::Bounds());
    return {glm::round(exact.min), glm::round(exact.max)};
}

/// Keeps its memory from frame to frame.
class Painter {
public:
    /// A complete picture has every page it shows. Otherwise a page that a scene first needs after its first picture is
    /// read in the background, and what uses it appears once it is ready.
    void BuildDrawList(bool complete) {
        // Compared before the stored name is overwritten. Submit reads the result too.
        newScene_ = scene_ != Scenes::ActiveName();
        scene_ = Scenes::ActiveName();
        Texture::BeginFrame(!complete && !newScene_);
        Collect();
        // Sorting these small keys leaves the bulkier items in place.
        std::ranges::sort(turns_);
        // A window without any size still gets a list of at least one pixel each way.
        list_.Begin(glm::max(platform::Display::Get().PixelSize(), 1), Background());
        for (const Turn& turn : turns_) Paint(items_[turn.item]);
    }

    void Submit() {
        list_.Submit();

        if (newScene_) Texture::DropUnusedSoon();
        Texture::EndFrame();
    }

    int drawCalls() const { return list_.drawCalls(); }

    /// The first picture of a run shows a new scene, whatever the last run's was called.
    void ForgetScene() { scene_.clear(); }

private:
    // onScreen marks what belongs to a canvas outside the world, which is painted once without a
    // camera.
    struct Item {
        Drawable* drawable;
        DrawState state;
        bool onScreen;
        const Canvas* worldCanvas;
    };

    /// Items are collected in the order of the tree, so their index settles a tie.
    struct Turn {
        SortingLayer layer;
        int order;
        size_t item;

        // Compares the members in the order they are declared, so layer 1 with order 0 comes after
        // layer 0 with order 99. Rearranging the fields would change what is drawn on top.
        auto operator<=>(const Turn&) const = default;
    };

    // Rebuilt by each Collect, so the camera pointer only has to last for the frame.
    struct View {
        const Camera* camera;
        Affine toPixels;
    };

    static Color Background() {
        // The first camera with a solid colour decides for the whole window.
        for (const Camera& camera : Alive(Camera::All())) {
            if (camera.clearFlags == CameraClearFlags::SolidColor) return camera.backgroundColor;
        }
        return Camera::kDefaultBackground;
    }

    void Collect() {
        screenToPixels_ = ScreenToPixels();
        viewport_ = Viewport();
        views_.clear();
        for (const Camera& camera : Alive(Camera::All())) {
            // Takes a point from the world to the screen and then to pixels, worked out once a
            // frame for all items.
            views_.push_back({&camera, screenToPixels_ * camera.WorldToScreen()});
        }

        items_.clear();
        turns_.clear();
        for (const Object& root : Scenes::Roots()) Visit(root, {.artUnit = 1 / Scenes::ArtPerUnit()}, nullptr, nullptr);
    }

    /// `worldCanvas` is the nearest canvas in the world around the object.
    void Visit(const Object& object, const DrawState& inherited, const Canvas* canvas, const Canvas* worldCanvas) {
        // Returning here hides the whole subtree, as a disabled canvas does below.
        if (!object.IsActive()) return;
        DrawState state = inherited;
        state.placement = object.transform().PlaceIn(inherited.placement);
        // Depth follows the parent's scale: a child at z = 1 in a parent at depth 2 with a depth
        // scale of 3 lies at 5.
        state.z = inherited.z + inherited.scaleZ * object.transform().z;
        state.scaleZ = inherited.scaleZ * object.transform().scaleZ;
        if (const Canvas* own = object.Get<Canvas>()) {
            if (!own->IsEnabled()) return;
            // A canvas nested in one that is in the world stays in the world, whatever its own
            // flag says, because worldCanvas is passed on down.
            if (own->inWorld) worldCanvas = own;
            canvas = own;
            state.artUnit = 1;
            // A clip inherited from above the canvas does not apply within it.
            state.clip.reset();
        }
        // Modifiers run before any drawable is collected, so the order of the two kinds among the
        // components does not matter, and the children inherit the result.
        for (const Component& component : object.components()) {
            const auto* modifier = component.As<DrawModifier>();
            if (modifier && modifier->IsEnabled()) modifier->Modify(state);
        }

        for (Component& component : object.components()) {
            auto* drawable = component.As<Drawable>();
            if (!drawable || !drawable->IsEnabled() || state.tint.a <= 0) continue;
            // Under a canvas, its layer and order replace the drawable's own. The size taken here
            // is the index that the item gets when it is pushed next.
            turns_.push_back(canvas ? Turn{canvas->sortingLayer, canvas->order, items_.size()}
                                    : Turn{drawable->sortingLayer, drawable->order, items_.size()});
            items_.push_back({drawable, state, canvas && !worldCanvas, worldCanvas});
        }
        for (const Object& child : object.children()) Visit(child, state, canvas, worldCanvas);
    }

    void Paint(const Item& item) {
        if (item.onScreen) return Paint(item, screenToPixels_);
        // An item in the world is drawn again for each camera that shows both its object and its
        // depth.
        for (const View& view : views_) {
            const bool shows = view.camera->Shows(item.drawable->object(), item.worldCanvas);
            if (shows && view.camera->SeesDepth(item.state.z)) Paint(item, view.toPixels);
        }
    }

    void Paint(const Item& item, const Affine& toPixels) {
        list_.SetView(toPixels, viewport_);
        if (item.state.clip) list_.SetClip(*item.state.clip);
        Lifecycle::Guarded(*item.drawable, [&] { item.drawable->Draw(list_, item.state); });
    }

    DrawList list_;
    std::vector<Item> items_;
    std::vector<Turn> turns_;
    std::vector<View> views_;
    Affine screenToPixels_;
    Rect viewport_;
    std::string scene_;
    bool newScene_ = false;
};

Painter painter;
const RunReset kForgetScene{[] { painter.ForgetScene(); }};

}  // namespace

void SceneRenderer::Draw() {
    BuildDrawList();
    Submit();
}

void SceneRenderer::BuildDrawList() {
    painter.BuildDrawList(false);
}

void SceneRenderer::Submit() {
    painter.Submit();
}

// Uses the shared painter and so replaces the list of the current frame. The pixels can only be
// read once the list is submitted.
platform::Bitmap SceneRenderer::Capture() {
    painter.BuildDrawList(true);
    Submit();
    const Rect viewport = Viewport();
    return platform::Graphics::Get().ReadPixels({viewport.min, viewport.Size()});
}

int SceneRenderer::DrawCalls() {
    return painter.drawCalls();
}

// Mirrors the artUnit that Painter::Visit hands down, so the two have to change together.
float ArtUnitOf(const Object& object) {
    return object.GetInParents<Canvas>() ? 1 : 1 / Scenes::ArtPerUnit();
}

}  // namespace lark
