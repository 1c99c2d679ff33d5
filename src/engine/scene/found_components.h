#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace lark {

/// What a walk of the scene found of one component type, kept while nothing that the walk depends on changes: no
/// component that it would find comes or goes, and no object leaves its place in a tree. Asking a scene at rest
/// again, as a house does for each of its eighty task rows, then costs no walk.
class FoundComponentsBase {
public:
    FoundComponentsBase();
    FoundComponentsBase(const FoundComponentsBase&) = delete;
    FoundComponentsBase& operator=(const FoundComponentsBase&) = delete;

    /// Whenever a component is put on an object or taken off one.
    static void ComponentCameOrWent(const Component& component);
    /// Whenever an object is taken out of its place among its siblings: moved, reordered or destroyed.
    static void ObjectMoved() { ++moves; }

protected:
    ~FoundComponentsBase() = default;

    bool IsFresh() const { return isFresh_ && movesSeen_ == moves; }
    void MarkFresh() {
        isFresh_ = true;
        movesSeen_ = moves;
    }

private:
    virtual bool Finds(const Component& component) const = 0;

    static inline uint64_t moves = 0;

    bool isFresh_ = false;
    uint64_t movesSeen_ = 0;
};

template <class T>
class FoundComponents final : public FoundComponentsBase {
public:
    /// Walks `root` anew only when something has changed since the last walk.
    const std::vector<Handle<T>>& In(const Object& root) {
        if (!IsFresh()) {
            found_ = root.GetAllInChildren<T>();
            MarkFresh();
        }
        return found_;
    }

private:
    bool Finds(const Component& component) const override { return component.Is<T>(); }

    std::vector<Handle<T>> found_;
};

}  // namespace lark
