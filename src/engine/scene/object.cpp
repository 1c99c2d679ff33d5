/*
 * Keeps the tree of objects that scenes and templates are made of, where each parent owns its
 * children and components. Two unseen roots hold live objects and templates, and a new child takes
 * over its parent's `inert_` flag, which sets the two kinds apart. Building has two steps:
 * `NewChild` and `NewComponent` make the parts, then `Lifecycle::Place` gets the result.
 * `SetParent` passes ownership on through `Unlink` and ends with a refresh of activity, since the
 * new ancestors may differ in it.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/description.h"
#include "engine/scene/found_components.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/project_file.h"

namespace lark {

ObjectLayer ObjectLayer::Named(std::string_view name) {
    ObjectLayer layer;
    if (!ParseValue(name, layer)) throw std::logic_error(fmt::format("There is no layer '{}'", name));
    return layer;
}

// Looks for a listed name first and reads a number only when none matches. With the layers
// "Default,Water", "Water" gives 1 and "7" gives 7, though nothing is listed there. On failure
// `layer` keeps its value.
bool ParseValue(std::string_view text, ObjectLayer& layer) {
    const auto& names = ProjectFile::Get().layers;
    const auto found = std::ranges::find(names, text);
    int index = static_cast<int>(found - names.begin());
    if (found == names.end() && !ParseValue(text, index)) return false;
    // Holds for listed names too, so a 33rd name is refused. `Mask` wraps at 32, and layer 32
    // would share the bit of layer 0.
    if (index < 0 || index > 31) return false;
    layer.index = index;
    return true;
}

Object::Object() = default;
Object::~Object() = default;

Object& Object::SceneRoot() {
    static const std::unique_ptr<Object> root = [] {
        // The constructor is private, which `std::make_unique` could not call.
        std::unique_ptr<Object> object(new Object);
        // An object is active only when all its ancestors are, and this root is one of them.
        object->active_ = true;
        return object;
    }();
    return *root;
}

Object& Object::TemplateRoot() {
    static const std::unique_ptr<Object> root = [] {
        std::unique_ptr<Object> object(new Object);
        object->inert_ = true;
        return object;
    }();
    return *root;
}

// Lists what can be set or called by name. "x" and "y" are parts of "position", so they write the
// same storage. "active" comes with the same refresh that `SetActive` calls after it writes the
// flag.
void Object::Describe(Description<Object>& type) {
    type.Field("name", &Object::name)
        .Field("tag", &Object::tag)
        .Field("layer", &Object::layer)
        .Field("active", &Object::activeSelf_, &Lifecycle::RefreshActivity)
        .Field("position", [](Object& self) -> auto& { return self.transform_.position; })
        .Field("x", [](Object& self) -> auto& { return self.transform_.position.x; })
        .Field("y", [](Object& self) -> auto& { return self.transform_.position.y; })
        .Field("z", [](Object& self) -> auto& { return self.transform_.z; })
        .Field("rotation", [](Object& self) -> auto& { return self.transform_.rotation; })
        .Field("tilt", [](Object& self) -> auto& { return self.transform_.tilt; })
        .Field("scale", [](Object& self) -> auto& { return self.transform_.scale; })
        .Field("scaleZ", [](Object& self) -> auto& { return self.transform_.scaleZ; })
        .Field("anchorMin", [](Object& self) -> auto& { return self.transform_.anchorMin; })
        .Field("anchorMax", [](Object& self) -> auto& { return self.transform_.anchorMax; })
        .Field("pivot", [](Object& self) -> auto& { return self.transform_.pivot; })
        .Field("size", [](Object& self) -> auto& { return self.transform_.size; })
        .Action("SetActive", &Object::SetActive)
        .Action("Destroy", &Object::Destroy);
}

const TypeInfo& Object::type() const {
    return TypeOf<Object>();
}

Object& Object::Create(std::string name, Object* parent) {
    Object& object = (parent ? *parent : SceneRoot()).NewChild();
    // Named before `Place`, so that whatever runs there can already ask for the name or the path.
    object.name = std::move(name);
    Lifecycle::Place(object);
    return object;
}

Object& Object::NewChild() {
    // The list holds pointers, so this reference stays good when the list grows.
    Object& child = *children_.emplace_back(new Object);
    child.parent_ = this;
    child.inert_ = inert_;
    return child;
}

Component& Object::NewComponent(const TypeInfo& type) {
    Component& component = *components_.emplace_back(type.create());
    // Owner and type are filled in before `FoundComponentsBase` gets the component.
    component.object_ = this;
    component.type_ = &type;
    component.typeIndex_ = type.index;
    FoundComponentsBase::ComponentCameOrWent(component);
    return component;
}

Component& Object::Add(const TypeInfo& type) {
    Component& component = NewComponent(type);
    Lifecycle::Place(component);
    return component;
}

Object& Object::Instantiate(Object* parent) const {
    // The whole shape comes first, so that a field can refer to any part of the copy.
    std::vector<std::pair<const Entity*, Entity*>> pairs;
    // Adds the objects and components without their fields, and notes each original beside its
    // copy.
    const auto copyShape = [&](const auto& self, const Object& original, Object& copy) -> void {
        pairs.emplace_back(&original, &copy);
        for (const Component& component : original.components()) {
            pairs.emplace_back(&component, &copy.NewComponent(component.type()));
        }
        for (const Object& child : original.children()) {
            // An object may be copied into its own tree, as in `a.Instantiate(&a)`. The new copy
            // is then among the children walked here, and without this test it would be copied
            // into itself without end.
            if (&child != pairs.front().second) self(self, child, copy.NewChild());
        }
    };
    Object& copy = (parent ? *parent : SceneRoot()).NewChild();
    copyShape(copyShape, *this, copy);

    const Remap remap(pairs);
    for (const auto& [from, to] : pairs) from->type().Copy(to, from, remap);
    // Comes last, so that the copy comes to life with its fields and references filled in.
    Lifecycle::Place(copy);
    return copy;
}

void Object::Destroy() {
    Lifecycle::Destroy(*this);
}

void Object::DestroyChildren() {
    // Destroying a child runs hooks that may change the list, so the walk goes over handles taken
    // beforehand.
    for (Object& child : Alive(children().Handles())) child.Destroy();
}

void Object::KeepAcrossScenes() {
    // `Scenes::Enter` looks at `kept_` only on objects at the top, so the move is part of the
    // promise.
    SetParent(nullptr);
    kept_ = true;
}

void Object::SetActive(bool active) {
    activeSelf_ = active;
    Lifecycle::RefreshActivity(*this);
}

// Hands ownership to the caller, who must store the object or it is deleted. `parent_` still names
// the old parent afterwards.
std::unique_ptr<Object> Object::Unlink() {
    FoundComponentsBase::ObjectMoved();
    auto& siblings = parent_->children_;
    const auto place = siblings.begin() + SiblingIndex();
    // Taken out before the erase, which would otherwise delete the object.
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Object::SetParent(Object* parent, Keep keep) {
    Object& target = parent ? *parent : SceneRoot();
    if (&target == parent_ || dying_) return;
    // `IsWithin` is true for the object itself, so that case is refused too. A loop would cut the
    // tree off from its root.
    if (target.IsWithin(*this)) throw std::logic_error(fmt::format("{} cannot be put inside itself", Path()));
    if (target.dying_) return Destroy();

    // Read before the move, while the old parent still determines them.
    const Vec2 position = transform_.WorldPosition();
    const float rotation = transform_.WorldRotation();
    const Vec2 scale = transform_.WorldScale();

    target.children_.push_back(Unlink());
    parent_ = &target;

    if (keep == Keep::World) {
        const Vec2 parentScale = target.transform_.WorldScale();
        // A world scale of 2 under a parent of scale 4 becomes 0.5. Under a parent with a zero
        // scale no such value exists, and the local scale stays.
        if (parentScale.x != 0 && parentScale.y != 0) transform_.scale = scale / parentScale;
        transform_.SetWorldPosition(position);
        transform_.SetWorldRotation(rotation);
    }
    Lifecycle::RefreshActivity(*this);
}

// Searches the parent's list, so the object must have a parent and still be in its list.
int Object::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (dying_) return;
    auto& siblings = parent_->children_;
    std::unique_ptr<Object> self = Unlink();
    // The size is taken without the object itself. Moving A in "A B C" to index 5 clamps to 2 and
    // gives "B C A"; a negative index makes it the first.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Object* Object::FindChild(std::string_view path) const {
    if (path.empty()) return const_cast<Object*>(this);
    const size_t slash = path.find('/');
    for (Object& child : children()) {
        if (child.name != path.substr(0, slash)) continue;
        // The first child of that name decides. If two are called "A" and only the second has a
        // "B", "A/B" finds nothing.
        return slash == std::string_view::npos ? &child : child.FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

// Searches a child's whole subtree before the next child, so a deep match can come before a
// shallower one. The object itself is not considered.
Object* Object::FindDescendant(std::string_view name) const {
    for (Object& child : children()) {
        if (child.name == name) return &child;
        if (Object* found = child.FindDescendant(name)) return found;
    }
    return nullptr;
}

std::string Object::Path() const {
    return parent() ? parent()->Path() + '/' + name : name;
}

void Object::ThrowMissing(std::string_view signature) const {
    // `Require` passes its own signature, from which the type's name is cut: "[T = lark::Slot]"
    // gives "Slot".
    throw std::logic_error(fmt::format("{} has no {}", Path(), detail::NameInSignature(signature)));
}

}  // namespace lark
