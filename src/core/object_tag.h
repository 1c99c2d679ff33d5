#pragma once

#include <map>

#include "engine/scene/component.h"

namespace lark {

class RunReset;

/// Lets code find its object by a tag, active or not. The tags of the first scene are listed once all of it has been
/// created, by `Initialize`; those of every later scene, and of objects placed after that, as they are placed.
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

    /// Once a run, after the first scene has been created: lists every tag of the active scene, inactive ones too.
    static void Initialize();

    /// Lists the object under `tag`, which it remembers as the tag to leave.
    void Add();
    /// Leaves the list of the tag under which it was added.
    void Remove();

    void OnPlace() override {
        if (initialized) Add();
    }
    void OnDestroy() override { Remove(); }

    std::string tag;

    /// The objects of each tag, in the order they were added.
    static inline std::map<std::string, std::vector<Handle<Object>>, std::less<>> objects;

private:
    std::string registeredTag;
    /// Until the start hook has run, a placed tag waits for it, so that none is listed twice.
    static inline bool initialized = false;
    static const RunReset forgetTags;
};

}  // namespace lark
