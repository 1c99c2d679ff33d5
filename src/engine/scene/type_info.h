#pragma once

#include <any>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/markup.h"

namespace lark {

class Component;
class Loading;
class Object;
class Remap;

/// What the engine can do with a value of one type, without knowing the type.
struct ValueType {
    void (*readText)(void* value, std::string_view text, Where where, Loading& loading);
    void (*readElement)(void* value, const Markup& element, Loading& loading);
    void (*copy)(void* to, const void* from, const Remap& remap);
    /// Null unless a text alone can give the value. Without a value, it only checks the text.
    bool (*parse)(void* value, std::string_view text);
    /// How many floats the value is, for blending; 0 when it cannot be blended.
    int floatCount;
};

// In both of these, `owner` is an `Entity*` for objects and components, and the record's own address otherwise.

struct FieldInfo {
    std::string_view name;
    const ValueType* type;
    std::function<void*(void* owner)> locate;
    /// Called after a clip has written the field; may be empty.
    std::function<void(void* owner)> changed;
    /// What the game says about the field for its tools to read; the engine never looks at it.
    std::any attribute;
};

struct ActionInfo {
    std::string_view name;
    /// Null for an action without an argument.
    bool (*accepts)(std::string_view argument);
    std::function<void(void* owner, std::string_view argument)> invoke;
};

/// The fields and actions of a component, a record or `Object`, as its `Describe` gave them.
class TypeInfo {
public:
    const FieldInfo* FindField(std::string_view field) const;
    const ActionInfo* FindAction(std::string_view action) const;

    /// Reads one attribute or child element into the field of its name.
    void Read(void* owner, const Markup::Attribute& attribute, Loading& loading) const;
    void Read(void* owner, const Markup& element, Loading& loading) const;
    /// Reads all the attributes and children of an element.
    void ReadAll(void* owner, const Markup& element, Loading& loading) const;
    void Copy(void* to, const void* from, const Remap& remap) const;

    /// For `Object`'s type the object itself, else its first component of this type or a subclass; or null.
    Entity* On(Object& object) const;

    /// Lets scene files name a component type.
    static void Register(const TypeInfo& type);
    static const TypeInfo* Find(std::string_view name);
    /// In the order of their names.
    static std::vector<const TypeInfo*> Registered();

    std::string_view name;
    std::vector<FieldInfo> fields;
    std::vector<ActionInfo> actions;

    // Components only.
    static size_t NextIndex();
    size_t index = 0;  ///< From 1, in the order in which the types were first used.
    std::unique_ptr<Component> (*create)() = nullptr;
    bool (*isInstance)(const Component&) = nullptr;
    /// Which of the repeating hooks the type overrides: the others cost it nothing.
    bool hasStart = false;
    bool hasFixedStep = false;
    bool hasFrame = false;
    bool hasLateFrame = false;
};

/// While a tree is copied: takes each entity of the original to its copy.
class Remap {
public:
    using Pairs = std::span<const std::pair<const Entity*, Entity*>>;

    explicit Remap(Pairs pairs) : pairs_(pairs) {}

    /// The copy, or the entity itself when it lies outside the copied tree.
    Entity* Of(Entity* entity) const;

private:
    Pairs pairs_;
};

}  // namespace lark
