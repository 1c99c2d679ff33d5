#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

namespace lark {

class TypeInfo;

/// What a handle can refer to: an object or a component.
class Entity {
public:
    struct Id {
        uint32_t index = 0;
        uint32_t generation = 0;  ///< 0 is never given out.

        bool operator==(const Id&) const = default;
    };

    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() { Retire(); }

    virtual const TypeInfo& type() const = 0;

    /// A destroyed entity's memory lasts until the end of the frame, so a call that destroyed it may still ask.
    bool IsDestroyed() const { return Find(id_) == nullptr; }

    Id entityId() const { return id_; }

    static Entity* Find(Id id) {
        if (id.index >= table_.size()) return nullptr;
        const Entry& entry = table_[id.index];
        return entry.generation == id.generation ? entry.entity : nullptr;
    }

protected:
    Entity();

    /// Empties every handle to this entity.
    void Retire();

private:
    struct Entry {
        Entity* entity;
        uint32_t generation;
    };

    static std::vector<Entry> table_;
    static std::vector<uint32_t> freeIndices_;

    Id id_;
};

[[noreturn]] void ThrowEmptyHandle();

/// A reference that reads as empty once its object or component is destroyed. `T` may be incomplete where the
/// handle is only held. Reaching through an empty handle throws, which ends the hook or sequence as a fault.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& entity) : id_(entity.entityId()) {}
    Handle(T* entity) : id_(entity ? entity->entityId() : Entity::Id{}) {}
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>)
    Handle(Handle<Derived> other) : id_(other.id()) {}

    T* get() const { return static_cast<T*>(Entity::Find(id_)); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* entity = get();
        if (!entity) ThrowEmptyHandle();
        return *entity;
    }
    explicit operator bool() const { return Entity::Find(id_) != nullptr; }

    Entity::Id id() const { return id_; }

    /// Two empty handles are equal, whatever they once referred to.
    friend bool operator==(Handle a, Handle b) { return Entity::Find(a.id_) == Entity::Find(b.id_); }

private:
    Entity::Id id_;
};

/// The entities of a list of handles that are alive when the loop reaches them. The list may change meanwhile.
template <class T, class List>
class AliveRange {
public:
    struct End {};

    struct Iterator {
        const std::vector<Handle<T>>* handles;
        size_t index;

        T& operator*() const { return *(*handles)[index]; }
        void operator++() { ++index; }
        bool operator!=(End) {
            while (index < handles->size() && !(*handles)[index]) ++index;
            return index < handles->size();
        }
    };

    Iterator begin() const { return {&handles, 0}; }
    End end() const { return {}; }

    List handles;
};

/// `for (IChip& chip : Alive(chips))`
template <class T>
auto Alive(const std::vector<Handle<T>>& handles) {
    return AliveRange<T, const std::vector<Handle<T>>&>{handles};
}

template <class T>
auto Alive(std::vector<Handle<T>>&& handles) {
    return AliveRange<T, std::vector<Handle<T>>>{std::move(handles)};
}

template <class T>
void EraseDead(std::vector<Handle<T>>& handles) {
    std::erase_if(handles, [](Handle<T> handle) { return !handle; });
}

}  // namespace lark
