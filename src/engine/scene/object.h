#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

namespace lark {

class Component;
template <class T>
class Description;
template <class T>
const TypeInfo& TypeOf();
template <class T>
T* ComponentAs(Component& component);

/// Walks an object's children or components as references. To destroy or move some on the way, walk handles.
template <class T>
class OwnedRange {
public:
    struct End {};

    struct Iterator {
        const std::vector<std::unique_ptr<T>>* list;
        size_t index;

        T& operator*() const { return *(*list)[index]; }
        void operator++() { ++index; }
        bool operator!=(End) const { return index < list->size(); }
    };

    explicit OwnedRange(const std::vector<std::unique_ptr<T>>& list) : list_(list) {}

    Iterator begin() const { return {&list_, 0}; }
    End end() const { return {}; }
    int size() const { return static_cast<int>(list_.size()); }
    bool empty() const { return list_.empty(); }
    T& operator[](int index) const { return *list_.at(static_cast<size_t>(index)); }

    std::vector<Handle<T>> Handles() const {
        std::vector<Handle<T>> handles;
        for (const auto& item : list_) handles.emplace_back(*item);
        return handles;
    }

private:
    const std::vector<std::unique_ptr<T>>& list_;
};

/// One of the object layers, 0 to 31. Scene files give its name in project.xml, or its number.
struct ObjectLayer {
    /// Throws for a name that the project does not list.
    static ObjectLayer Named(std::string_view name);

    uint32_t Mask() const { return 1u << (index & 31); }
    auto operator<=>(const ObjectLayer&) const = default;

    int index = 0;
};

bool ParseValue(std::string_view text, ObjectLayer& layer);

/// A node of a scene or of a template: a name, a transform, components and children.
class Object final : public Entity {
public:
    /// What stays as it was when an object gets another parent.
    enum class Keep { World, Local };

    static Object& Create(std::string name, Object* parent = nullptr);
    static void Describe(Description<Object>& type);
    ~Object() override;

    const TypeInfo& type() const override;

    /// A live copy of this tree, which may be a template. References within the tree lead to the copies.
    Object& Instantiate(Object* parent = nullptr) const;
    /// Takes effect at once: hooks run, sequences stop and handles empty. Memory lasts until the frame ends.
    void Destroy();
    void DestroyChildren();
    /// Moves the object to the top of the tree and lets it outlive scene loads.
    void KeepAcrossScenes();
    /// Templates can be asked questions and copied, but are never active and get no hooks.
    bool IsTemplate() const { return inert_; }

    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf_; }
    /// Whether it and all its ancestors are active.
    bool IsActive() const { return active_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    /// Null at the top of the tree.
    Object* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    void SetParent(Object* parent, Keep keep = Keep::World);
    OwnedRange<Object> children() const { return OwnedRange(children_); }
    int SiblingIndex() const;
    /// An index past the end makes it the last, which an interface draws on top.
    void SetSiblingIndex(int index);
    /// True for the object itself too.
    bool IsWithin(const Object& ancestor) const;
    /// Follows "Child/Grandchild" down; an empty path gives the object itself.
    Object* FindChild(std::string_view path) const;
    /// The first of that name at any depth.
    Object* FindDescendant(std::string_view name) const;
    /// "Top/Parent/Name"
    std::string Path() const;

    OwnedRange<Component> components() const { return OwnedRange(components_); }

    template <class T>
    T& Add() {
        return static_cast<T&>(Add(TypeOf<T>()));
    }
    Component& Add(const TypeInfo& type);

    // `T` is a component class or any interface that components implement. The searches through the tree start at
    // this object, go depth first and include inactive objects.

    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* found = ComponentAs<T>(*component)) return found;
        }
        return nullptr;
    }

    /// For a component that must be there: its absence is a fault.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) ThrowMissing(__PRETTY_FUNCTION__);
        return *found;
    }

    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent() ? found : parent()->GetInParents<T>();
    }

    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>();
        return found;
    }

    /// `visit` must not change the tree.
    template <class T, class Visit>
    void ForEachInChildren(const Visit& visit) const {
        for (const auto& component : components_) {
            if (T* found = ComponentAs<T>(*component)) visit(*found);
        }
        for (const auto& child : children_) child->ForEachInChildren<T>(visit);
    }

    template <class T>
    std::vector<Handle<T>> GetAllInChildren() const {
        std::vector<Handle<T>> all;
        ForEachInChildren<T>([&](T& component) { all.emplace_back(component); });
        return all;
    }

    std::string name;
    std::string tag;
    /// Cameras and collider queries choose objects by a mask of these.
    ObjectLayer layer;

private:
    friend class Component;
    friend class Lifecycle;
    friend class Scenes;
    friend class Templates;
    friend class TreeLoader;

    Object();

    /// The unseen parents of all live objects and of all templates.
    static Object& SceneRoot();
    static Object& TemplateRoot();

    // These two build silently; `Lifecycle::Place` then brings the finished tree to life.
    Object& NewChild();
    Component& NewComponent(const TypeInfo& type);

    std::unique_ptr<Object> Unlink();
    [[noreturn]] void ThrowMissing(std::string_view signature) const;

    Transform transform_{*this};
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool active_ = false;
    bool inert_ = false;
    bool dying_ = false;
    bool kept_ = false;
};

}  // namespace lark
