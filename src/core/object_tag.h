#pragma once

#include "engine/scene/component.h"

namespace lark {

/// Lets code find its object by a tag, active or not, from the moment it is placed.
class ObjectTag final : public Component {
public:
    static void Describe(Description<ObjectTag>& type);

    /// In the order they were placed.
    static std::vector<Handle<Object>> Get(std::string_view tag);
    static Object* GetFirst(std::string_view tag);
    static Object* GetRandom(std::string_view tag);

    template <class T>
    static std::vector<Handle<T>> Get(std::string_view tag) {
        std::vector<Handle<T>> components;
        for (Object& tagged : Alive(Get(tag))) {
            if (T* component = tagged.Get<T>()) components.emplace_back(component);
        }
        return components;
    }
    template <class T>
    static T* GetFirst(std::string_view tag) {
        const Object* tagged = GetFirst(tag);
        return tagged ? tagged->Get<T>() : nullptr;
    }
    template <class T>
    static T* GetRandom(std::string_view tag) {
        const Object* tagged = GetRandom(tag);
        return tagged ? tagged->Get<T>() : nullptr;
    }

    void OnPlace() override;

    std::string tag;
};

}  // namespace lark
