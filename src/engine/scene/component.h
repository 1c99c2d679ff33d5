#pragma once

#include <array>

#include "engine/scene/object.h"
#include "engine/sequence/running.h"
#include "engine/sequence/waits.h"

namespace lark {

/// A piece of behaviour or data on an object. An exception that leaves a hook is logged as a fault and the game
/// goes on.
class Component : public Entity {
public:
    static void Describe(Description<Component>&) {}
    /// What every component has, whatever its own `Describe` says.
    static void DescribeCommon(Description<Component>& type);

    const TypeInfo& type() const final { return *type_; }
    Object& object() const { return *object_; }
    Transform& transform() const { return object_->transform(); }

    /// Another component of the same object.
    template <class T>
    T* Get() const {
        return object_->Get<T>();
    }
    template <class T>
    T& Require() const {
        return object_->Require<T>();
    }

    /// This same component as a subclass or as an interface that it implements; null when it is none.
    template <class T>
    T* As() {
        return ComponentAs<T>(*this);
    }
    template <class T>
    const T* As() const {
        return ComponentAs<T>(const_cast<Component&>(*this));
    }
    template <class T>
    bool Is() const {
        return As<T>() != nullptr;
    }

    /// A disabled component gets no frames, but its sequences run on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    bool IsActiveAndEnabled() const { return awake_; }

    /// Destroys this component and leaves its object.
    void RemoveFromObject();

    /// Runs a sequence to its first wait, then once a frame until it ends or this object is deactivated or
    /// destroyed. On an inactive object it does not start.
    Running StartSequence(Sequence sequence);
    /// The same, but it runs on while its object is inactive, until it ends or the object is destroyed. For work
    /// that a hidden page has started and that must not be cut short.
    Running StartSequenceOutlivingInactivity(Sequence sequence);
    void StopSequences();

    // The hooks, in the order of a component's life. Templates get none.

    /// Its tree has joined the scene, active or not. Every component of the tree is told before any is created.
    virtual void OnPlace() {}
    /// Once, when its object is first active, even if the component is disabled. References are resolved.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first frame, when everything placed with it has been created.
    virtual void OnStart() {}
    /// Every `Time::kFixedStep` of game time.
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    /// After every `OnFrame` and every sequence.
    virtual void OnLateFrame() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    virtual void OnDisable() {}
    /// Only if it was created. Handles to its tree still hold.
    virtual void OnDestroy() {}

private:
    friend class Lifecycle;
    friend class Object;
    friend class Sequences;
    template <class T>
    friend T* ComponentAs(Component& component);

    Object* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    size_t typeIndex_ = 0;  ///< That of `type_`, at hand; 0 for a component that is on no object.
    int sequenceCount_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool awake_ = false;  ///< Between `OnEnable` and `OnDisable`.
    bool listed_ = false;
    bool started_ = false;
    bool dying_ = false;
};

inline constexpr size_t kMostComponentTypes = 1024;

/// `dynamic_cast`, which a frame needs thousands of times, asked only once for each pair of types.
template <class T>
T* ComponentAs(Component& component) {
    struct Answer {
        bool isKnown;
        bool fits;
        int32_t offset;  ///< Bytes from the `Component` to the `T`.
    };
    static constinit std::array<Answer, kMostComponentTypes> answers{};

    auto* const bytes = reinterpret_cast<std::byte*>(&component);
    Answer& answer = answers[component.typeIndex_];
    if (!answer.isKnown) [[unlikely]] {
        const auto* cast = reinterpret_cast<const std::byte*>(dynamic_cast<T*>(&component));
        answer = {component.typeIndex_ != 0, cast != nullptr, cast ? static_cast<int32_t>(cast - bytes) : 0};
    }
    return answer.fits ? reinterpret_cast<T*>(bytes + answer.offset) : nullptr;
}

/// A live copy of the object that `original` is on, given by its copy of that component.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Object* parent = nullptr) {
    return original.object().Instantiate(parent).template Require<T>();
}

}  // namespace lark
