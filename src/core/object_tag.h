#pragma once

#include <map>

#include "engine/scene/component.h"

namespace lark {

/// Lets code find its object by a tag, active or not, from the moment it is placed. Every scene's tags are listed as
/// they are placed, so the tags of the first scene are there before anything in it is created.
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

    /// Lists the object under `tag`, which it remembers as the tag to leave.
    void Add();
    /// Leaves the list of the tag under which it was added.
    void Remove();

    void OnPlace() override { Add(); }
    void OnDestroy() override { Remove(); }

    std::string tag;

    /// The objects of each tag, in the order they were added.
    static inline std::map<std::string, std::vector<Handle<Object>>, std::less<>> objects;

private:
    std::string registeredTag;
};

}  // namespace lark
