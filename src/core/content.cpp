/*
 * Keeps the game's templates in a list, in the order of `cItems`, and in a map by name, and makes
 * copies of them. Both are built once, on creation or at the first lookup if that comes earlier.
 * Plain copies come from the map by name; live ones are also tied to their template and enlisted,
 * so that a copy can later lead back to what it was made from.
 */
#include "core/content.h"

#include <algorithm>
#include <clocale>
#include <locale>

#include <fmt/format.h>

#include "engine/scene/description.h"

namespace lark {

void Content::Item::Describe(Description<Item>& type) {
    type.Field("item", &Item::item).Field("path", &Item::path);
}

void Content::Describe(Description<Content>& type) {
    type.Field("cItems", &Content::cItems)
        .Field("categories", &Content::categories)
        .Field("SDSymbols", &Content::SDSymbols);
}

void Content::StartRuntime() {
    std::setlocale(LC_ALL, "C");
    // Streams take the global locale when they are constructed, so those made earlier keep their
    // own.
    std::locale::global(std::locale::classic());
}

void Content::OnCreate() {
    // A lookup through `Ready` may already have done this.
    if (!initialized) Initialize();
}

void Content::Initialize() {
    // Entries without an object go first, because registering dereferences each one.
    std::erase_if(cItems, [](const Item& entry) { return !entry.item; });
    prefabs_.clear();
    content.clear();
    for (const Item& entry : cItems) Register(*entry.item);
    // Set last: if a duplicate name throws, the next lookup tries again.
    initialized = true;
}

void Content::Register(Object& prefab) {
    // `emplace` leaves an existing entry alone, and the throw comes before the list grows, so map
    // and list hold the same templates.
    const bool isNew = content.emplace(prefab.name, prefab).second;
    if (!isNew) throw std::logic_error(fmt::format("Two templates are named '{}'", prefab.name));
    prefabs_.emplace_back(prefab);
}

Content* Content::Ready() {
    if (main && !main->initialized) main->Initialize();
    return main.get();
}

const std::vector<Handle<Object>>& Content::Prefabs() {
    // Gives the returned reference something to refer to when there is no `Content`.
    static const std::vector<Handle<Object>> kNone;
    return Ready() ? main->prefabs_ : kNone;
}

Object* Content::GetPrefab(std::string_view key) {
    if (!Ready()) return nullptr;
    const auto found = main->content.find(key);
    return found == main->content.end() ? nullptr : found->second.get();
}

Object* Content::GetItem(std::string_view key) {
    const Object* prefab = GetPrefab(key);
    return prefab ? &prefab->Instantiate() : nullptr;
}

Object* Content::GetItem(std::string_view key, Vec2 position) {
    Object* copy = GetItem(key);
    if (copy) copy->transform().SetWorldPosition(position);
    return copy;
}

Object* Content::GetItem(std::string_view key, Vec2 position, float rotation) {
    Object* copy = GetItem(key, position);
    if (copy) copy->transform().SetWorldRotation(rotation);
    return copy;
}

ILiveContent* Content::Emit(const TypeInfo& type, std::string_view name) {
    if (!Ready()) return nullptr;
    const Object* wanted = name.empty() ? nullptr : &Named(name);
    // A bare instance, made without an object, tells what the type derives from.
    if (!type.create || !dynamic_cast<ILiveContent*>(type.create().get())) {
        throw std::invalid_argument("The ref type must be assignable from ILiveContent");
    }
    for (Object& prefab : Alive(Prefabs())) {
        // The component is looked for on the template first, so templates that do not fit are
        // never copied. With no name, the first that fits wins.
        Entity* component = !wanted || wanted == &prefab ? type.On(prefab) : nullptr;
        if (!component) continue;
        auto& copy = dynamic_cast<ILiveContent&>(*type.On(prefab.Instantiate()));
        Enlist(copy, prefab);
        return &copy;
    }
    throw std::invalid_argument(fmt::format("No template '{}' has a {}", name, type.name));
}

Object& Content::Named(std::string_view name) {
    Object* prefab = GetPrefab(name);
    if (!prefab)
        throw std::invalid_argument("This is a wrong name. Content manager dosn't contain anything like this.");
    return *prefab;
}

Object& Content::TemplateOf(const ILiveContent& reference) {
    // An emitted copy knows its template. Otherwise the object must be the template itself:
    // sharing its name is not enough, as the addresses are compared.
    if (Object* original = reference.original()) return *original;
    if (GetPrefab(reference.object().name) == &reference.object()) return reference.object();
    throw std::invalid_argument(
        "This is a wrong reference. Use only original references from Content manager or instances which was created "
        "by original reference.");
}

void Content::Enlist(ILiveContent& copy, Object& prefab) {
    // Template and name are set before the copy is added, so it is complete by the time it is
    // enlisted.
    copy.original_ = prefab;
    copy.object().name = prefab.name;
    ILiveContent::Add(copy);
}

}  // namespace lark
