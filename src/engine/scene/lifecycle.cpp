/*
 * Takes components through placing, creating, enabling, starting, frames and destruction. Placing
 * and activity changes first settle the flags of whole trees, then RefreshEnabled brings each
 * affected component in line with its flags and calls the hooks that are due. Components that
 * become awake join lists of handles, which the Run passes walk after any waiting starts. Destroy
 * ends a component's hooks, empties its handles and parks its memory until FreeDestroyed.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>

#include "engine/scene/found_components.h"
#include "engine/scene/type_info.h"
#include "engine/sequence/sequences.h"
#include "platform/log.h"

namespace lark {
namespace {

// A component joins these when first enabled, so hooks run in that order, the same in every run.
std::vector<Handle<Component>> starting;
std::vector<Handle<Component>> fixedStepping;
std::vector<Handle<Component>> framing;
std::vector<Handle<Component>> lateFraming;

// Owns what has been destroyed, since a hook further up the call stack may still belong to it.
std::vector<std::unique_ptr<Entity>> destroyed;

}  // namespace

void Lifecycle::ReportFault(const Component& component, const std::exception& error) {
    Log::Fault("{} on {}: {}", component.type().name, component.object().Path(), error.what());
}

void Lifecycle::Call(Component& component, void (Component::*hook)()) {
    Guarded(component, [&] { (component.*hook)(); });
}

void Lifecycle::Place(Object& root) {
    if (root.inert_) return;
    if (root.parent_->dying_) return Destroy(root);
    Place(std::vector{Handle<Object>(root)});
}

void Lifecycle::Place(const std::vector<Handle<Object>>& roots) {
    std::vector<Handle<Component>> components;
    for (Object& root : Alive(roots)) {
        root.ForEachInChildren<Component>([&](Component& component) { components.emplace_back(component); });
    }
    for (Component& component : Alive(components)) Call(component, &Component::OnPlace);

    // From here the list gathers only components whose object changes its active flag. The flags
    // of all roots are settled before the first OnCreate, so trees placed together see one
    // another's new state.
    components.clear();
    for (Object& root : Alive(roots)) UpdateActiveFlags(root, components);
    TellOfActivity(components);
}

void Lifecycle::Place(Component& component) {
    if (component.object().inert_) return;
    if (component.object().dying_) return Destroy(component);
    Call(component, &Component::OnPlace);
    RefreshEnabled(component);
}

void Lifecycle::RefreshActivity(Object& object) {
    std::vector<Handle<Component>> affected;
    UpdateActiveFlags(object, affected);
    TellOfActivity(affected);
}

// All flags have changed before any hook runs, so a hook sees the whole tree in its new state. A hook may change
// the state again: each component is then brought to whatever holds when its turn comes.
void Lifecycle::TellOfActivity(const std::vector<Handle<Component>>& affected) {
    for (Component& component : Alive(affected)) {
        if (!component.object().active_) Sequences::StopAll(component, true);
    }
    for (Component& component : Alive(affected)) RefreshEnabled(component);
}

void Lifecycle::UpdateActiveFlags(Object& object, std::vector<Handle<Component>>& affected) {
    const bool active = object.activeSelf_ && object.parent_->active_ && !object.dying_;
    // When this flag holds, nothing below can change either, because a child's flag depends on its
    // parent's. An object that is itself switched off ends the walk, and its subtree gets no
    // hooks.
    if (active == object.active_) return;
    object.active_ = active;
    for (Component& component : object.components()) affected.emplace_back(component);
    for (Object& child : object.children()) UpdateActiveFlags(child, affected);
}

void Lifecycle::RefreshEnabled(Component& component) {
    const auto isActive = [&] { return component.object().active_ && !component.dying_; };
    if (!component.created_ && isActive()) {
        // Set before the call, so that a nested refresh does not create it again. OnCreate may
        // also deactivate or destroy the object, so isActive is asked anew below.
        component.created_ = true;
        Call(component, &Component::OnCreate);
    }

    const bool awake = component.enabled_ && isActive();
    if (awake == component.awake_) return;
    component.awake_ = awake;

    if (awake && !component.started_) {
        // Without an OnStart of its own a component counts as started at once and need not wait in
        // the list.
        component.started_ = !component.type().hasStart;
        if (!component.started_) starting.emplace_back(component);
    }
    // Disabling does not clear listed_, so a component that is enabled again keeps its old place
    // and is not entered twice. RunHook passes over it while it is not awake.
    if (awake && !std::exchange(component.listed_, true)) {
        if (component.type().hasFixedStep) fixedStepping.emplace_back(component);
        if (component.type().hasFrame) framing.emplace_back(component);
        if (component.type().hasLateFrame) lateFraming.emplace_back(component);
    }
    Call(component, awake ? &Component::OnEnable : &Component::OnDisable);
}

// The hooks run while the tree is still linked and its handles hold: OnDisable for those awake,
// then OnDestroy for those created. Only then are the handles emptied and the tree unlinked. A
// second call from one of these hooks returns at once, since MarkDying has marked the whole tree.
void Lifecycle::Destroy(Object& object) {
    if (object.dying_) return;
    std::vector<Handle<Component>> components;
    MarkDying(object, components);
    for (Component& component : Alive(components)) component.StopSequences();
    for (Component& component : Alive(components)) RefreshEnabled(component);
    for (Component& component : Alive(components)) SayFarewell(component);
    RetireTree(object);
    destroyed.push_back(object.Unlink());
}

void Lifecycle::Destroy(Component& component) {
    if (std::exchange(component.dying_, true)) return;
    component.StopSequences();
    RefreshEnabled(component);
    SayFarewell(component);
    component.Retire();

    FoundComponentsBase::ComponentCameOrWent(component);
    auto& siblings = component.object().components_;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    destroyed.push_back(std::move(*place));
    siblings.erase(place);
}

void Lifecycle::MarkDying(Object& object, std::vector<Handle<Component>>& components) {
    object.dying_ = true;
    object.active_ = false;
    for (Component& component : object.components()) {
        component.dying_ = true;
        components.emplace_back(component);
    }
    for (Object& child : object.children()) MarkDying(child, components);
}

void Lifecycle::SayFarewell(Component& component) {
    if (std::exchange(component.created_, false)) Call(component, &Component::OnDestroy);
}

void Lifecycle::RetireTree(Object& object) {
    object.Retire();
    for (Component& component : object.components()) component.Retire();
    for (Object& child : object.children()) RetireTree(child);
}

void Lifecycle::RunStarts() {
    // By index: a hook may enable more components, which start in this same pass.
    for (size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i].get();
        // A component disabled before its start drops out here unstarted and is entered again when
        // next enabled. One switched off and on is in the list twice, and the exchange keeps
        // OnStart to one call.
        if (component && component->awake_ && !std::exchange(component->started_, true)) {
            Call(*component, &Component::OnStart);
        }
    }
    starting.clear();
}

void Lifecycle::RunHook(std::vector<Handle<Component>>& components, void (Component::*hook)()) {
    RunStarts();
    // Components that join during the pass wait for the next. The dead leave the list in the same pass, each as it
    // is reached: one that a hook destroys further on is skipped, as it would be anyway.
    const size_t count = components.size();
    // Survivors move down over the dead. With A, a dead handle and C, count is 3 and kept ends at
    // 2; if a hook adds D at index 3, the erase removes only index 2 and leaves A, C, D.
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        Component* component = components[i].get();
        if (!component) continue;
        components[kept++] = components[i];
        // One enabled again during this pass may still wait for its OnStart, so being awake is not
        // enough.
        if (component->awake_ && component->started_) Call(*component, hook);
    }
    components.erase(components.begin() + static_cast<std::ptrdiff_t>(kept),
                     components.begin() + static_cast<std::ptrdiff_t>(count));
}

void Lifecycle::RunFixedStep() {
    RunHook(fixedStepping, &Component::OnFixedStep);
}

void Lifecycle::RunFrame() {
    RunHook(framing, &Component::OnFrame);
}

void Lifecycle::RunLateFrame() {
    RunHook(lateFraming, &Component::OnLateFrame);
}

void Lifecycle::FreeDestroyed() {
    // One at a time, since a destructor may destroy more.
    while (!destroyed.empty()) {
        // Taken off the list before it is freed, since its destructor may add to the list and move
        // its storage.
        const std::unique_ptr<Entity> last = std::move(destroyed.back());
        destroyed.pop_back();
    }
}

}  // namespace lark
