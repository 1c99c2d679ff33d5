#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/found_components.h"
#include "engine/scene/markup.h"

namespace lark {

/// The running scene, and changes to another. A scene is the file scenes/NAME.xml.
class Scenes {
public:
    struct Progress {
        float fraction = 0;
        bool isDone = false;  ///< Also when the load failed, or gave way to another.
    };

    /// Changes scene when this frame ends: the old one is destroyed, but for its kept objects, before the new one
    /// is created. A faulty scene is logged and the old one stays.
    static void Load(int index);
    static void Load(std::string_view name);
    /// The same, with the reading and the building spread over frames.
    static std::shared_ptr<const Progress> LoadGradually(std::string_view name);
    /// Changes scene within the call, so only between frames. Throws `DataError`.
    static void LoadNow(std::string_view name);
    /// Builds a scene as an inert tree under one object, which the caller destroys. Throws `DataError`.
    static Object& Inspect(std::string_view name);

    static const std::string& ActiveName();
    /// -1 for a scene that project.xml does not list.
    static int ActiveIndex();
    /// How many art units make one world unit: `artPerUnit` of the scene's root element, 100 when absent.
    static float ArtPerUnit();

    static OwnedRange<Object> Roots() { return Object::SceneRoot().children(); }

    // Searches of the whole tree, inactive objects included: for setting up, not for every frame.

    static Object* FindObject(std::string_view name) { return Object::SceneRoot().FindDescendant(name); }
    static std::vector<Handle<Object>> FindTagged(std::string_view tag);

    template <class T>
    static T* Find() {
        return Object::SceneRoot().GetInChildren<T>();
    }
    /// In the order of the tree. A scene at rest answers again without a walk.
    template <class T>
    static std::vector<Handle<T>> FindAll() {
        static FoundComponents<T> found;
        return found.In(Object::SceneRoot());
    }

    /// After a scene's objects were created, and before their first frame.
    static inline Event<> onLoaded;

private:
    friend class Engine;

    /// Takes the load that was asked for one step on.
    static void ContinueLoading();
    static Object& Build(const Markup& scene);
    static void Enter(std::string_view name, const Markup& scene, Object& built);
    static void DestroyEverything();
};

}  // namespace lark
