/*
 * Works out what a player could see and tap. Searches walk the active objects from the scene roots
 * and keep those that pass IsVisible. PlaceOf picks the point on the screen where an object would
 * be tapped, Obstacle asks the pointer what a tap there would meet, and Tappables combines the
 * two.
 */
#include "tool/sight.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "house/tasks/task_master.h"
#include "house/tasks/task_ui_prefab.h"
#include "tool/script.h"

namespace lark::tool {
namespace {

// Applied to the product of the group alphas and, separately, to the alpha of a text's own colour.
constexpr float kFaintest = 0.02f;

// An inactive object hides everything below it. Parents are visited before their children, and
// this order is the one that ordinals in a path count by.
template <class Visit>
void ForEachActive(const OwnedRange<Object>& objects, const Visit& visit) {
    for (Object& object : objects) {
        if (!object.IsActive()) continue;
        visit(object);
        ForEachActive(object.children(), visit);
    }
}

/// A row of the task window is named in a path as "Task" and its task's number: "Task0/DoIt".
bool IsTaskRow(const Object& object, std::string_view name) {
    const auto* row = object.Get<TaskUIPrefab>();
    if (!row || !name.starts_with("Task") || !TaskMaster::Instance()) return false;
    // The row holds just the task's ID, so its number has to be looked up among the tasks.
    for (const ITask* task : TaskMaster::Instance()->GetAllTaskSaveHandler()) {
        if (task->GetID() == row->taskID) return name == fmt::format("Task{}", task->GetNumber());
    }
    return false;
}

/// One step of a path. With no `holders` it looks everywhere.
std::vector<Object*> Narrow(const std::vector<Object*>& holders, std::string_view name) {
    size_t ordinal = 0;
    if (const size_t open = name.rfind('['); open != std::string_view::npos && name.ends_with(']')) {
        // "Button[2]" becomes the name "Button" and the ordinal 2, counted from 1; zero is left to
        // mean that none was given. Anything below 1 is raised before the cast, since a negative
        // float has no defined value as a size_t.
        ordinal = static_cast<size_t>(std::max(ReadNumber(name.substr(open + 1, name.size() - open - 2)), 1.f));
        name = name.substr(0, open);
    }
    std::vector<Object*> found;
    ForEachActive(Scenes::Roots(), [&](Object& object) {
        if ((object.name != name && !IsTaskRow(object, name)) || !IsVisible(object)) return;
        // An object is not its own holder, so "A/A" asks for an A inside another A.
        const auto holds = [&](const Object* holder) { return holder != &object && object.IsWithin(*holder); };
        if (holders.empty() || std::ranges::any_of(holders, holds)) found.push_back(&object);
    });
    if (ordinal == 0) return found;
    return ordinal <= found.size() ? std::vector{found[ordinal - 1]} : std::vector<Object*>{};
}

/// A point inside the shape, in its object's axes. The middle of a hollow shape is not.
Vec2 PointInside(const Collider& collider) {
    // Tries 25 points of the bounds, the middle first, and takes the first that touches the shape.
    // The test is made in the world but the point is returned in local axes. If none touches, the
    // centre has to do.
    const Rect bounds = collider.LocalBounds();
    constexpr std::array kFractions{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    for (const float y : kFractions) {
        for (const float x : kFractions) {
            if (collider.Touches(collider.transform().ToWorld().Point(bounds.At({x, y})), 0)) return bounds.At({x, y});
        }
    }
    return bounds.Centre();
}

}  // namespace

// Enabled groups multiply up the tree: 0.1 inside 0.1 leaves 0.01, which is under kFaintest and so
// hidden. An object scaled to zero has no invertible transform and counts as hidden too.
bool IsVisible(const Object& object) {
    float alpha = 1;
    for (const Object* holder = &object; holder; holder = holder->parent()) {
        const auto* group = holder->Get<CanvasGroup>();
        if (group && group->IsEnabled()) alpha *= group->alpha;
    }
    return object.IsActive() && alpha >= kFaintest && object.transform().ToWorld().IsInvertible();
}

std::vector<Object*> FindVisible(std::string_view path) {
    std::vector<Object*> found;
    for (const std::string_view name : SplitList(path, '/')) {
        found = Narrow(found, name);
        // Needed for correctness: Narrow takes an empty list for "everywhere", so the next name
        // would be sought in all scenes.
        if (found.empty()) break;
    }
    return found;
}

namespace {

bool IsOnScreen(const Object& object) {
    const auto* canvas = object.GetInParents<Canvas>();
    return canvas && !canvas->IsInWorld();
}

/// Whether the interface at a point hands taps on to the world.
bool LooksIntoWorld(const Object& topmost) {
    for (const Component& component : topmost.components()) {
        const auto* target = component.IsEnabled() ? component.As<PointerTarget>() : nullptr;
        if (target && target->LooksIntoWorld()) return true;
    }
    return false;
}

}  // namespace

// An object in the world is tapped on the first collider found in it or below it, one on the
// screen at the centre of its rectangle. That centre also serves a world object without a
// collider.
Vec2 PlaceOf(const Object& object) {
    const auto* collider = IsOnScreen(object) ? nullptr : object.GetInChildren<Collider>();
    if (collider) return ToScreen(collider->object()).Point(PointInside(*collider));
    return ToScreen(object).Point(object.transform().LocalRect().Centre());
}

// An empty answer means that a tap would arrive. The checks go from the place to what covers it
// and last to the widget that would take the tap.
std::string Obstacle(const Object& object) {
    const Vec2 place = PlaceOf(object);
    if (!Screen::Bounds().Contains(place)) return "it is off the screen";

    const Object* topmost = Pointer::TopmostAt(place);
    // For an object in the world, whatever lies topmost is in the way unless it hands taps on.
    if (!IsOnScreen(object)) return topmost && !LooksIntoWorld(*topmost) ? topmost->Path() + " covers it" : "";
    if (!topmost) return "nothing there takes a tap";

    const Object* receiver = Pointer::PressReceiverAt(place);
    // A label in a button is no obstacle to itself: the tap goes to the button around it. An
    // object with a PressListener of its own gets no such allowance, as its tap should reach it
    // and not a holder.
    const bool isPartOfReceiver = receiver && object.IsWithin(*receiver) && !object.Get<PressListener>();
    if (!topmost->IsWithin(object) && !isPartOfReceiver) return "the tap would land on " + topmost->Path();
    const auto* widget = receiver ? receiver->Get<Widget>() : nullptr;
    return widget && !widget->IsInteractable() ? "it is not interactable" : "";
}

std::vector<Object*> Tappables() {
    std::vector<Object*> found;
    ForEachActive(Scenes::Roots(), [&](Object& object) {
        if (!object.Get<PressListener>() || !IsVisible(object)) return;
        // Stricter than Obstacle alone, which also accepts parts of a receiver: here the object
        // must receive the press itself, so a button is listed once and its label not at all.
        if (Pointer::PressReceiverAt(PlaceOf(object)) == &object && Obstacle(object).empty()) found.push_back(&object);
    });
    return found;
}

std::vector<std::string> ShownTexts(const Object* within) {
    std::vector<std::string> texts;
    ForEachActive(Scenes::Roots(), [&](const Object& object) {
        const auto* text = object.Get<Text>();
        if (!text || !text->IsEnabled() || text->text.empty() || text->color.a < kFaintest || !IsVisible(object))
            return;
        // Without `within`, the texts of all scenes are given.
        if (!within || object.IsWithin(*within)) texts.push_back(text->text);
    });
    return texts;
}

}  // namespace lark::tool
