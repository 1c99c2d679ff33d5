#pragma once

#include <exception>

#include "engine/scene/component.h"

namespace lark {

/// Calls the hooks of components at the right moments. Only the engine uses it.
class Lifecycle {
public:
    /// Brings finished trees, or one new component, to life.
    static void Place(Object& root);
    static void Place(const std::vector<Handle<Object>>& roots);
    static void Place(Component& component);
    static void RefreshActivity(Object& object);
    static void RefreshEnabled(Component& component);
    static void Destroy(Object& object);
    static void Destroy(Component& component);

    static void RunStarts();
    static void RunFixedStep();
    static void RunFrame();
    static void RunLateFrame();
    static void FreeDestroyed();

    /// Calls into a component; an exception becomes a logged fault that names it.
    template <class Call>
    static void Guarded(Component& component, const Call& call) {
        try {
            call();
        } catch (const std::exception& error) {
            ReportFault(component, error);
        }
    }

private:
    static void ReportFault(const Component& component, const std::exception& error);
    static void Call(Component& component, void (Component::*hook)());
    static void RunHook(std::vector<Handle<Component>>& components, void (Component::*hook)());
    static void UpdateActiveFlags(Object& object, std::vector<Handle<Component>>& affected);
    static void TellOfActivity(const std::vector<Handle<Component>>& affected);
    static void MarkDying(Object& object, std::vector<Handle<Component>>& components);
    static void RetireTree(Object& object);
    static void SayFarewell(Component& component);
};

}  // namespace lark
