#pragma once

#include <map>

#include "core/live_content.h"
#include "core/main_instance.h"
#include "core/tree_folder.h"

namespace lark {

/// The templates that the game makes things from, by the names of their root objects.
///
///     <Content><cItems><Item item="@pieces/Bomb" path="pieces"/></cItems></Content>
///
/// Without a `Content` in the scene, every operation answers null or an empty list.
class Content final : public MainInstance<Content> {
public:
    struct Item {
        static void Describe(Description<Item>& type);

        Handle<Object> item;
        /// The entry's folder among `categories`.
        std::string path;
    };

    static void Describe(Description<Content>& type);

    /// Once the first scene stands: every number and date is written and read the same on any device.
    static void StartRuntime();

    /// Throws when two templates have one name.
    void Initialize();
    bool IsInitialized() const { return initialized; }

    /// The template itself; null for an unknown name.
    static Object* GetPrefab(std::string_view key);
    template <class T>
    static T* GetPrefab(std::string_view key) {
        Object* prefab = GetPrefab(key);
        return prefab ? prefab->Get<T>() : nullptr;
    }

    /// The `T` of the first template that has one for which `condition` holds.
    template <class T, class Condition = std::nullptr_t>
        requires(std::is_null_pointer_v<Condition> || std::invocable<Condition, T&>)
    static T* GetPrefab(const Condition& condition = nullptr) {
        for (Object& prefab : Alive(Prefabs())) {
            if (T* found = prefab.Get<T>(); found && ILiveContent::Holds(condition, *found)) return found;
        }
        return nullptr;
    }

    template <class T, class Condition = std::nullptr_t>
    static std::vector<Handle<T>> GetPrefabList(const Condition& condition = nullptr) {
        std::vector<Handle<T>> list;
        GetPrefab<T>([&](T& found) {
            if (ILiveContent::Holds(condition, found)) list.emplace_back(found);
            return false;
        });
        return list;
    }

    /// A copy that is not live content; null for an unknown name.
    static Object* GetItem(std::string_view key);
    static Object* GetItem(std::string_view key, Vec2 position);
    static Object* GetItem(std::string_view key, Vec2 position, float rotation);
    template <class T, class... Place>
    static T* GetItem(std::string_view key, Place... place) {
        Object* copy = GetItem(key, place...);
        return copy ? copy->Get<T>() : nullptr;
    }
    template <class T>
    static T* GetItem() {
        const T* prefab = GetPrefab<T>();
        return prefab ? &Instantiate(*prefab) : nullptr;
    }

    /// A live copy of a template. An unknown name, or a template without a `T`, throws.
    template <class T = ILiveContent>
    static T* Emit(std::string_view name) {
        return main ? EmitCopy<T>(Named(name)) : nullptr;
    }

    /// Another of what `reference` is: a template's component, or an emitted one. Null means the first template
    /// that has a `T`.
    template <class T = ILiveContent>
    static T* Emit(const ILiveContent* reference) {
        if (!reference) reference = GetPrefab<T>();
        return main && reference ? EmitCopy<T>(TemplateOf(*reference)) : nullptr;
    }
    template <std::derived_from<ILiveContent> T>
    static T* Emit(const T& reference) {
        return Emit<T>(&reference);
    }

    /// With no name, the first template that has a component of the type.
    static ILiveContent* Emit(const TypeInfo& type, std::string_view name = {});

    void OnCreate() override;

    std::vector<Item> cItems;
    /// Folders that group the entries of `cItems` for whoever edits them; the game never reads them.
    std::vector<TreeFolder> categories;
    /// The optional modules of this build; see `SDSMask`.
    std::vector<std::string> SDSymbols;

private:
    static Content* Ready();
    static const std::vector<Handle<Object>>& Prefabs();
    static Object& Named(std::string_view name);
    static Object& TemplateOf(const ILiveContent& reference);
    static void Enlist(ILiveContent& copy, Object& prefab);

    template <class T>
    static T* EmitCopy(Object& prefab) {
        T& copy = Instantiate(prefab.Require<T>());
        Enlist(copy, prefab);
        return &copy;
    }

    void Register(Object& prefab);

    std::vector<Handle<Object>> prefabs_;
    std::map<std::string, Handle<Object>, std::less<>> content;
    bool initialized = false;
};

}  // namespace lark
