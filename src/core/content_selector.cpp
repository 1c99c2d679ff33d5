/*
 * Checks the text fields marked with a `ContentSelector` against the templates of the `Content` in
 * the same tree. `Unresolved` walks the tree twice: once to find that `Content`, then, with an
 * index of its templates by name, to test the marked fields of the components. It changes nothing
 * in the tree and hands its findings back as lines of text.
 */
#include "core/content_selector.h"

#include <map>

#include <fmt/format.h>

#include "core/content.h"

namespace lark {
namespace {

void ForEachObject(Object& object, const std::function<void(Object&)>& visit) {
    visit(object);
    for (Object& child : object.children()) ForEachObject(child, visit);
}

/// The templates that a `Content` registers, by their names, as `Initialize` finds them.
std::map<std::string, Object*, std::less<>> Registered(const Content& content) {
    std::map<std::string, Object*, std::less<>> registered;
    for (const Content::Item& entry : content.cItems) {
        // Items without a template are skipped. Of two templates with one name the first stays,
        // since `try_emplace` leaves a present key alone.
        if (Object* prefab = entry.item.get()) registered.try_emplace(prefab->name, prefab);
    }
    return registered;
}

}  // namespace

std::vector<std::string> ContentSelector::Unresolved(Object& root) {
    const Content* content = nullptr;
    ForEachObject(root, [&](Object& object) {
        // The first `Content` met, parents before children, is the one used; the walk still runs
        // to its end.
        if (!content) content = object.Get<Content>();
    });
    if (!content) return {};

    const auto registered = Registered(*content);
    std::vector<std::string> lines;
    ForEachObject(root, [&](Object& object) {
        for (Component& component : object.components()) {
            for (const FieldInfo& field : component.type().fields) {
                const auto* selector = std::any_cast<ContentSelector>(&field.attribute);
                // A mark on a field that is not a `std::string` is passed over, which keeps the
                // cast below valid.
                if (!selector || field.type != &kValueType<std::string>) continue;
                const std::string& name =
                    *static_cast<const std::string*>(field.locate(static_cast<Entity*>(&component)));
                const auto found = registered.find(name);
                // An empty name counts as no choice and is not reported. The test against `end`
                // must come before `found` is dereferenced.
                if (name.empty() || (found != registered.end() && selector->targetType->On(*found->second))) continue;
                lines.push_back(fmt::format("{}: {}.{} names no template with a {}: '{}'", object.name,
                                            component.type().name, field.name, selector->targetType->name, name));
            }
        }
    });
    return lines;
}

}  // namespace lark
