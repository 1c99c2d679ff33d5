/*
 * Turns the text of a scene file's calls into bindings, and runs them when their event fires.
 * ReadBindings splits the list, has Parse look up type and action, then resolves the target
 * through the loading. Mistakes in the text therefore surface as data errors at load, while Invoke
 * only picks the entity and hands over the value.
 */
#include "engine/scene/binding.h"

#include "engine/scene/description.h"
#include "engine/scene/scenes.h"

namespace lark {

Binding Binding::Parse(std::string_view text, Where where) {
    Binding binding;
    std::string_view head = text;
    // The argument comes off first, so a ':' or '.' inside it is never taken for a separator.
    // "Door:Lamp.Set(a.b)" leaves the head "Door:Lamp.Set", then the path "Door" and "Lamp.Set".
    if (const size_t open = text.find('('); open != std::string_view::npos) {
        if (!text.ends_with(')')) throw DataError(where, fmt::format("'{}' lacks its ')'", text));
        binding.argument = text.substr(open + 1, text.size() - open - 2);
        head = text.substr(0, open);
    }
    if (const size_t colon = head.find(':'); colon != std::string_view::npos) {
        binding.targetPath = head.substr(0, colon);
        head.remove_prefix(colon + 1);
    }
    const size_t dot = head.find('.');
    if (dot == std::string_view::npos) throw DataError(where, fmt::format("'{}' is not Type.Action", text));

    const std::string_view typeName = head.substr(0, dot);
    const std::string_view actionName = head.substr(dot + 1);
    binding.type = typeName == "Object" ? &TypeOf<Object>() : TypeInfo::Find(typeName);
    if (!binding.type) throw DataError(where, fmt::format("no component type '{}'", typeName));
    binding.action = binding.type->FindAction(actionName);
    if (!binding.action) throw DataError(where, fmt::format("{} has no action '{}'", typeName, actionName));

    const auto accepts = binding.action->accepts;
    // "()" gives an argument that is present but empty, which an action without `accepts` still
    // allows.
    if (binding.argument && !(accepts ? accepts(*binding.argument) : binding.argument->empty())) {
        throw DataError(where, fmt::format("{} does not take '{}'", head, *binding.argument));
    }
    return binding;
}

void Binding::Invoke(std::string_view eventValue) const {
    Entity* entity = target.get();
    // Without a path the search runs anew at each call and throws if nothing matches. With one, a
    // target that is gone makes the call do nothing.
    if (targetPath.empty()) {
        const auto all = Scenes::FindAll<Component>();
        const auto found = std::ranges::find_if(all, [&](Handle<Component> each) { return type->isInstance(*each); });
        if (found == all.end()) throw std::logic_error(fmt::format("The scene has no {} to call", type->name));
        entity = found->get();
    }
    if (entity) InvokeOn(*entity, eventValue);
}

void Binding::InvokeOn(Entity& entity, std::string_view eventValue) const {
    // A written argument wins over the event's value, even when it is empty.
    action->invoke(&entity, argument ? *argument : eventValue);
}

std::vector<Binding> ReadBindings(std::string_view text, Where where, Loading& loading, bool eventHasValue) {
    std::vector<Binding> bindings;
    for (const std::string_view call : SplitList(text, ';')) {
        try {
            Binding binding = Binding::Parse(call, where);
            if (binding.action->accepts && !binding.argument && !eventHasValue) {
                throw DataError(where, fmt::format("'{}' needs an argument", call));
            }
            // Invoke searches with `isInstance` when there is no path, so a type lacking it must
            // name its target.
            if (binding.targetPath.empty() && !binding.type->isInstance) {
                throw DataError(where, fmt::format("'{}' needs a target", call));
            }
            const auto pick = [&](Object& object) { return binding.type->On(object); };
            binding.target = loading.Resolve(binding.targetPath, {binding.type->name, pick}, where);
            bindings.push_back(std::move(binding));
        } catch (const DataError& error) {
            // A bad call is reported and left out; those after it are still read.
            loading.Report(error);
        }
    }
    return bindings;
}

}  // namespace lark
