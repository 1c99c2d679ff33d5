/*
 * Turns markup into objects in two passes. The first walks the elements, makes the objects and
 * components, expands templates as it meets them, and queues each component with its element.
 * `Finish` then indexes the objects by name and reads the queued fields, when there is a whole
 * tree for references to search. The attributes of objects themselves are read in the first pass
 * already. Faults gather in `faults_` on the way, and go out together at the end.
 */
#include "engine/scene/tree_loader.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/scene/description.h"
#include "engine/scene/found_components.h"
#include "engine/scene/templates.h"

namespace lark {
namespace {

// A value of the `anchor` attribute and the two corners it sets, as fractions of the parent's
// rectangle, with y growing towards the top.
struct AnchorPreset {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

// Equal corners pin an object to a point, and differing ones stretch it with its parent:
// "fill-top" runs from (0, 1) to (1, 1), so the width follows the parent while `size` alone gives
// the height.
constexpr std::array<AnchorPreset, 16> kAnchorPresets{{
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},
    {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},
    {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},
    {"fill", {0, 0}, {1, 1}},
    {"fill-width", {0, 0.5f}, {1, 0.5f}},
    {"fill-height", {0.5f, 0}, {0.5f, 1}},
    {"fill-top", {0, 1}, {1, 1}},
    {"fill-bottom", {0, 0}, {1, 0}},
    {"fill-left", {0, 0}, {0, 1}},
    {"fill-right", {1, 0}, {1, 1}},
}};

/// Replaces each "$name" by its argument. Names are matched longest first; a "$" before anything else stays.
void Substitute(Markup& element, const std::vector<Markup::Attribute>& arguments) {
    for (Markup::Attribute& attribute : element.attributes) {
        std::string& value = attribute.value;
        for (size_t at = value.find('$'); at != std::string::npos; at = value.find('$', at)) {
            const auto argument = std::ranges::find_if(
                arguments, [&](const auto& each) { return value.compare(at + 1, each.name.size(), each.name) == 0; });
            if (argument == arguments.end()) {
                ++at;
                continue;
            }
            value.replace(at, argument->name.size() + 1, argument->value);
            // Going on behind the inserted text keeps a "$" within an argument from being expanded
            // in its turn.
            at += argument->value.size();
            // A fault in the value is then reported where the argument was written, not where the
            // template uses it.
            attribute.where = argument->where;
        }
    }
    for (Markup& child : element.children) Substitute(child, arguments);
}

/// The template's parameters, each with the value that `use` gives it or else its default.
std::vector<Markup::Attribute> ArgumentsOf(const Markup& source, const Markup& use) {
    std::vector<Markup::Attribute> arguments;
    for (const Markup& child : source.children) {
        if (child.name != "Params") continue;
        for (const Markup::Attribute& parameter : child.attributes) {
            const Markup::Attribute* given = use.Find(parameter.name);
            arguments.push_back(given ? *given : parameter);
        }
    }
    // `Substitute` takes the first name that fits, so for "$sizeMax" a parameter `sizeMax` must
    // come before `size`.
    std::ranges::stable_sort(arguments, std::greater{}, [](const auto& argument) { return argument.name.size(); });
    return arguments;
}

int Depth(const Object& object) {
    return object.parent() ? Depth(*object.parent()) + 1 : 0;
}

/// Steps up from `from` to an ancestor of `to`, then steps down to `to`.
std::pair<int, int> Remoteness(const Object& from, const Object& to) {
    int up = 0;
    const Object* ancestor = &from;
    for (; ancestor && !to.IsWithin(*ancestor); ancestor = ancestor->parent()) ++up;
    // The full depth of `to` serves as well as the steps down. Pairs compare by `up` first, and
    // for the same `from` an equal `up` means the same ancestor, so the two counts differ by a
    // constant.
    return {up, Depth(to)};
}

/// Follows "Name/Name" down, each name at any depth below the last; a direct child comes first.
Object* Descend(Object* object, std::span<const std::string_view> names) {
    for (const std::string_view name : names) {
        // A ".." above the top of the tree or a name that was not found leaves null, which the
        // next step could not follow.
        if (!object) break;
        if (name == "..") {
            object = object->parent();
        } else if (name != ".") {
            Object* child = object->FindChild(name);
            object = child ? child : object->FindDescendant(name);
        }
    }
    return object;
}

}  // namespace

// Goes on past a misplaced child, so that `Finish` can list it with the other faults.
void TreeLoader::BuildScene(const Markup& scene, Object& root) {
    TreeLoader loader;
    for (const Markup& child : scene.children) {
        if (child.name == "Object" || child.name == "Use") {
            loader.ReadChild(root, child);
        } else {
            loader.Report(child.where, fmt::format("<{}> must be inside an <Object>", child.name));
        }
    }
    loader.Finish(root);
}

void TreeLoader::BuildTemplate(std::string_view name, Object& root) {
    const Where where{"templates"};
    // Building a template is using it without arguments, so a made-up `<Use>` goes the common way
    // and the parameters keep their defaults.
    const Markup use{.name = "Use", .attributes = {{"template", std::string(name), where}}, .where = where};
    TreeLoader loader;
    loader.Fill(root, use);
    loader.Finish(root);
}

void TreeLoader::Report(const DataError& error) {
    // A fault in a template turns up again with each of its uses, but is listed once.
    if (std::ranges::find(faults_, error.what()) == faults_.end()) faults_.emplace_back(error.what());
}

void TreeLoader::Fill(Object& object, const Markup& element) {
    // An `<Object>` with a `template` attribute is a use too, and so is the root of a template
    // that builds on another.
    if (element.name == "Use" || element.Find("template")) {
        try {
            FillFromTemplate(object, element);
        } catch (const DataError& error) {
            // The children are left out: edits of objects that the template never made would just
            // add more faults.
            return Report(error);
        }
    } else {
        for (const Markup::Attribute& attribute : element.attributes) ReadObjectAttribute(object, attribute);
    }
    for (const Markup& child : element.children) ReadChild(object, child);
}

// Fills the object as if the template's text stood in place of the use, then lays the use's own
// attributes over it.
void TreeLoader::FillFromTemplate(Object& object, const Markup& use) {
    const auto& [attributeName, name, where] = use.Require("template");
    if (!Templates::Exists(name)) throw DataError(where, fmt::format("no template '{}'", name));
    // The list holds the templates being expanded at this moment, so a ring through several is
    // found as well: a uses b, which uses a.
    if (std::ranges::find(openTemplates_, name) != openTemplates_.end()) {
        throw DataError(where, fmt::format("template '{}' uses itself", name));
    }

    // A copy, since the substitution changes it and the next use has other arguments. It must stay
    // until `Finish`, because the queued components point to elements inside it.
    Markup& source = expansions_.emplace_back(Templates::Source(name));
    const std::vector<Markup::Attribute> arguments = ArgumentsOf(source, use);
    // The parameters have been gathered by now, and `Fill` would take `Params` for a component
    // type.
    std::erase_if(source.children, [](const Markup& child) { return child.name == "Params"; });
    Substitute(source, arguments);

    openTemplates_.push_back(name);
    Fill(object, source);
    openTemplates_.pop_back();
    // A template without a name lends the last part of its path: "ui/green-button" gives
    // "green-button". With no slash, `rfind` gives npos, and adding 1 wraps it to 0, so the whole
    // name is taken.
    if (!source.Find("name")) object.name = name.substr(name.rfind('/') + 1);

    for (const Markup::Attribute& attribute : use.attributes) {
        // Arguments were used up by the substitution. What remains belongs to the object, and is
        // read last so that it overrides the template.
        const bool isArgument = std::ranges::count(arguments, attribute.name, &Markup::Attribute::name) > 0;
        if (attribute.name != "template" && !isArgument) ReadObjectAttribute(object, attribute);
    }
}

void TreeLoader::ReadObjectAttribute(Object& object, const Markup::Attribute& attribute) {
    // The cast matters: the owner travels on as a `void*`, and fields are located from the address
    // of the `Entity`, which may differ from that of the object.
    if (attribute.name != "anchor") return object.type().Read(static_cast<Entity*>(&object), attribute, *this);

    const auto preset = std::ranges::find(kAnchorPresets, attribute.value, &AnchorPreset::name);
    if (preset == kAnchorPresets.end()) return Report(attribute.where, fmt::format("no anchor '{}'", attribute.value));
    object.transform().anchorMin = preset->min;
    object.transform().anchorMax = preset->max;
}

void TreeLoader::ReadChild(Object& object, const Markup& element) {
    if (element.name == "Object" || element.name == "Use") return Fill(object.NewChild(), element);

    if (element.name == "Edit") {
        const std::string_view path = element.Get("path");
        // Searches the tree as it stands, so an edit must come after the element that makes its
        // object.
        Object* edited = Descend(&object, SplitList(path, '/'));
        // The path may climb with "..", but has to end within the object that holds the edit.
        if (!edited || !edited->IsWithin(object)) {
            return Report(element.where, fmt::format("no object '{}' to edit", path));
        }
        for (const Markup::Attribute& attribute : element.attributes) {
            if (attribute.name == "remove") {
                RemoveComponents(*edited, attribute);
            } else if (attribute.name != "path") {
                ReadObjectAttribute(*edited, attribute);
            }
        }
        // The edited object takes the place of the parent, so an edit can add objects, change
        // components and hold further edits.
        for (const Markup& child : element.children) ReadChild(*edited, child);
        return;
    }

    const TypeInfo* type = TypeInfo::Find(element.name);
    if (!type) return Report(element.where, fmt::format("no component type '{}'", element.name));

    // Naming a type again changes the component that the template brought.
    for (Component& component : object.components()) {
        // The component's earlier element stays ahead of this one in the queue, so a field that
        // both set ends with the value given here.
        if (&component.type() == type) return unread_.push_back({&component, &element});
    }
    unread_.push_back({&object.NewComponent(*type), &element});
}

void TreeLoader::RemoveComponents(Object& object, const Markup::Attribute& attribute) {
    for (const std::string_view typeName : SplitList(attribute.value)) {
        const TypeInfo* type = TypeInfo::Find(typeName);
        // Compares the exact type: naming a base class does not remove a component of a subclass.
        const auto found =
            std::ranges::find_if(object.components_, [&](const auto& component) { return &component->type() == type; });
        if (!type || found == object.components_.end()) {
            Report(attribute.where, fmt::format("'{}' has no {} to remove", object.name, typeName));
            continue;
        }
        // Nothing has been created or resolved yet, so the component goes as if it had never been written.
        std::erase_if(unread_, [&](const UnreadFields& unread) { return unread.component == found->get(); });
        // This takes a reference to the component, so it has to come before the erase.
        FoundComponentsBase::ComponentCameOrWent(**found);
        object.components_.erase(found);
    }
}

void TreeLoader::Finish(Object& root) {
    // Waits until the first pass is over, since an edit may rename an object and `byName_` holds
    // views of the names. They must not change while the fields are read.
    Index(root);
    for (const auto& [component, element] : unread_) {
        // Paths are followed from the object that holds the component, so this is set anew before
        // each read.
        reading_ = &component->object();
        component->type().ReadAll(static_cast<Entity*>(component), *element, *this);
    }
    if (faults_.empty()) return;
    root.Destroy();
    throw DataError(fmt::format("{}", fmt::join(faults_, "\n")));
}

void TreeLoader::Index(Object& object) {
    byName_[object.name].push_back(&object);
    for (Object& child : object.children()) Index(child);
}

// "@ui/button" leads into the inert tree of that template, and other references are paths among
// the objects. An empty one means nothing is referred to, and is no fault.
Entity* TreeLoader::Resolve(std::string_view reference, const Wanted& wanted, Where where) {
    if (reference.empty()) return nullptr;

    Entity* found = nullptr;
    if (!reference.starts_with('@')) {
        found = FindNearest(reference, wanted);
    } else if (Templates::Exists(reference.substr(1))) {
        try {
            found = wanted.pick(Templates::Get(reference.substr(1)));
        } catch (const DataError& error) {
            Report(error);
            // The template's own faults have been reported, so the message below is skipped.
            return nullptr;
        }
    }
    if (!found) Report(where, fmt::format("'{}' leads to no {}", reference, wanted.typeName));
    return found;
}

Entity* TreeLoader::FindNearest(std::string_view path, const Wanted& wanted) const {
    const std::vector<std::string_view> names = SplitList(path, '/');
    if (names.empty()) return nullptr;
    // A path that begins with dots starts at the object being read, without a search by name.
    if (names.front() == "." || names.front() == "..") {
        Object* object = Descend(reading_, names);
        return object ? wanted.pick(*object) : nullptr;
    }

    const auto candidates = byName_.find(names.front());
    if (candidates == byName_.end()) return nullptr;

    Entity* nearest = nullptr;
    std::pair<int, int> best;
    for (Object* candidate : candidates->second) {
        Object* object = Descend(candidate, std::span(names).subspan(1));
        Entity* entity = object ? wanted.pick(*object) : nullptr;
        // An object of the right name that lacks what is wanted is passed over, so one farther
        // away can still answer.
        if (!entity) continue;
        // Fewer steps up count before depth: (1, 5) beats (2, 3). On a tie the first in the order
        // of the tree stays, as `Index` lists parents before their children.
        if (const auto remoteness = Remoteness(*reading_, *candidate); !nearest || remoteness < best) {
            nearest = entity;
            best = remoteness;
        }
    }
    return nearest;
}

}  // namespace lark
