/*
 * Looks up the fields and actions of a described type by name, and reads or copies values through
 * them. A field brings a function that turns the owner into the field's address, and a value type
 * that handles what lies there, so this code needs no knowledge of the concrete types. A registry,
 * emptied with each reset of the run, leads from the names in scene files to component types.
 */
#include "engine/scene/type_info.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/run_reset.h"
#include "engine/scene/component.h"
#include "engine/scene/loading.h"

namespace lark {
namespace {

// A run names its types as it begins: the engine its own, and the game or a test the rest.
std::map<std::string_view, const TypeInfo*> registry;
const RunReset kForgetTypes{[] { registry.clear(); }};

// A missing field is reported to `loading` and comes back as null, on which both callers skip it.
const FieldInfo* FieldOrReport(const TypeInfo& type, std::string_view name, Where where, Loading& loading) {
    const FieldInfo* field = type.FindField(name);
    if (!field) loading.Report(where, fmt::format("{} has no field '{}'", type.name, name));
    return field;
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    const auto found = std::ranges::find(fields, field, &FieldInfo::name);
    // The pointer leads into `fields`, so it holds until that vector changes.
    return found == fields.end() ? nullptr : &*found;
}

const ActionInfo* TypeInfo::FindAction(std::string_view action) const {
    const auto found = std::ranges::find(actions, action, &ActionInfo::name);
    return found == actions.end() ? nullptr : &*found;
}

void TypeInfo::Read(void* owner, const Markup::Attribute& attribute, Loading& loading) const {
    if (const FieldInfo* field = FieldOrReport(*this, attribute.name, attribute.where, loading)) {
        field->type->readText(field->locate(owner), attribute.value, attribute.where, loading);
    }
}

void TypeInfo::Read(void* owner, const Markup& element, Loading& loading) const {
    if (const FieldInfo* field = FieldOrReport(*this, element.name, element.where, loading)) {
        field->type->readElement(field->locate(owner), element, loading);
    }
}

void TypeInfo::ReadAll(void* owner, const Markup& element, Loading& loading) const {
    // A style sets many fields at once, so it goes first wherever it stands: what the element says itself must win.
    const Markup::Attribute* style = element.Find("style");
    if (style) Read(owner, *style, loading);
    for (const Markup::Attribute& attribute : element.attributes) {
        // Compared by address, which skips the very attribute read above. Without a style the
        // pointer is null and nothing is skipped.
        if (&attribute != style) Read(owner, attribute, loading);
    }
    for (const Markup& child : element.children) Read(owner, child, loading);
}

// Both owners must be of this type, as `locate` is applied to either without a check.
void TypeInfo::Copy(void* to, const void* from, const Remap& remap) const {
    for (const FieldInfo& field : fields) {
        field.type->copy(field.locate(to), field.locate(const_cast<void*>(from)), remap);
    }
}

Entity* TypeInfo::On(Object& object) const {
    if (this == &object.type()) return &object;
    for (Component& component : object.components()) {
        // Equal addresses settle the plain case; `isInstance` is asked about the rest, to let
        // subclasses through.
        if (&component.type() == this || isInstance(component)) return &component;
    }
    return nullptr;
}

size_t TypeInfo::NextIndex() {
    static size_t last = 0;
    // The first call gives 1, which leaves 0 to types that never took an index. The highest index
    // given out before this throws is kMostComponentTypes - 1.
    if (++last == kMostComponentTypes) throw std::logic_error("There are more types than kMostComponentTypes");
    return last;
}

void TypeInfo::Register(const TypeInfo& type) {
    // `emplace` leaves an existing entry alone, so registering a type twice does no harm, while a
    // second type of the same name throws. The registry keeps a view of the name and a pointer, so
    // the type must outlive its entry.
    const auto [entry, added] = registry.emplace(type.name, &type);
    if (entry->second != &type) throw std::logic_error(fmt::format("Two component types are named {}", type.name));
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = registry.find(name);
    return found == registry.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> TypeInfo::Registered() {
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : registry) types.push_back(type);
    return types;
}

Entity* Remap::Of(Entity* entity) const {
    const auto found = std::ranges::find(pairs_, entity, [](const auto& pair) { return pair.first; });
    return found == pairs_.end() ? entity : found->second;
}

}  // namespace lark
