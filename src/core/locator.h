#pragma once

#include <span>
#include <typeinfo>

#include "core/singleton_behaviour.h"

namespace lark {

/// The registry of running services, looked up by their exact type. It outlives scenes, and a later copy destroys
/// itself, so every scene may use the template core/locator. Without one, the registry is empty and stays so.
class Locator final : public SingletonBehaviour<Locator> {
public:
    static void Add(Component& service);
    static void Remove(const Component& service);
    /// Adds the service unless one of its type is listed; with `overwrite`, takes that one's place.
    static void Provide(Component& service, bool overwrite = false);
    static void Overwrite(Component& service);

    /// Null when none is running. An instance of a subclass does not count.
    template <class T>
    static T* Get() {
        const int index = IndexOf<T>();
        return index < 0 ? nullptr : static_cast<T*>(Service()[static_cast<size_t>(index)].component.get());
    }
    template <class T>
    static bool Contains() {
        return IndexOf<T>() >= 0;
    }
    /// -1 when none is running.
    template <class T>
    static int IndexOf() {
        return IndexOf(typeid(T));
    }
    /// Counts services that were destroyed without leaving, too.
    template <class T>
    static bool ContainsTypeOf() {
        return ContainsTypeOf(typeid(T));
    }

    struct Entry {
        Handle<Component> component;
        const std::type_info* type;
    };

    static std::span<const Entry> Service() { return Exists() ? I()->service : std::span<const Entry>{}; }
    static int Count() { return static_cast<int>(Service().size()); }
    static void PrintAllServices(std::string_view requestedBy);

    void OnPlace() override;
    void OnCreate() override;

private:
    static int IndexOf(const std::type_info& type);
    static bool ContainsTypeOf(const std::type_info& type);

    std::vector<Entry> service;
};

}  // namespace lark
