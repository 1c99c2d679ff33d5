#pragma once

#include <string>

#include <fmt/core.h>

#include "engine/scene/codec.h"
#include "engine/scene/event.h"

namespace lark {

/// A call written in a scene file: "Target:Type.Action(argument)".
///
/// `Type` is a component type or "Object". Without "Target:" it means the first such component in the running
/// scene. Without an argument, an action that takes one is given the event's own value.
struct Binding {
    /// Checks the type, the action and the argument; throws `DataError`. The target is left to the caller.
    static Binding Parse(std::string_view text, Where where);

    void Invoke(std::string_view eventValue) const;
    void InvokeOn(Entity& entity, std::string_view eventValue) const;

    const TypeInfo* type = nullptr;
    const ActionInfo* action = nullptr;
    std::optional<std::string> argument;
    std::string targetPath;
    Handle<Entity> target;
};

/// Reads bindings separated by semicolons.
std::vector<Binding> ReadBindings(std::string_view text, Where where, Loading& loading, bool eventHasValue);

/// An event that can be a field: scene files bind actions to it, which run before the listeners added in code. An
/// event of one value hands it to an action that takes one; with several, the scene writes the action's argument.
template <class... Args>
class SceneEvent : public Event<Args...> {
public:
    static constexpr bool kHandsValue = sizeof...(Args) == 1;

    void Invoke(Args... args) {
        std::string value;
        if constexpr (kHandsValue) value = (fmt::format("{}", args), ...);
        for (const Binding& binding : bindings) binding.Invoke(value);
        Event<Args...>::Invoke(args...);
    }

    bool IsEmpty() const { return bindings.empty() && Event<Args...>::IsEmpty(); }

    std::vector<Binding> bindings;
};

template <class... Args>
struct Codec<SceneEvent<Args...>> {
    static void ReadText(SceneEvent<Args...>& event, std::string_view text, Where where, Loading& loading) {
        event.bindings = ReadBindings(text, where, loading, SceneEvent<Args...>::kHandsValue);
    }
    static void Copy(SceneEvent<Args...>& to, const SceneEvent<Args...>& from, const Remap& remap) {
        to.bindings = from.bindings;
        for (Binding& binding : to.bindings) binding.target = remap.Of(binding.target.get());
    }
};

}  // namespace lark
