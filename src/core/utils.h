#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "core/collections.h"
#include "core/int2.h"
#include "core/side.h"
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace lark {
class Regex;
}  // namespace lark

namespace lark::Utils {

constexpr bool DistanceIsLessThen(float dx, float dy, float distance) {
    return distance >= 0 && dx * dx + dy * dy <= distance * distance;
}

constexpr bool DistanceIsMoreThen(float dx, float dy, float distance) {
    return !DistanceIsLessThen(dx, dy, distance);
}

/// The plane's two axes, swapped when `inverted`; the zero vector for any other plane.
Vec2 To2D(Vec3 vector, Asix2 plane, bool inverted = false);
/// The other way, with `depth` on the third axis.
Vec3 To3D(Vec2 vector, float depth, Asix2 plane, bool inverted = false);
/// Axis by axis.
inline Vec3 Scale(Vec3 a, Vec3 b) {
    return a * b;
}

/// Counter-clockwise.
Vec2 Rotate(Vec2 vector, float degrees);
/// From the x axis, in [0, 360].
float Angle(Vec2 vector);

/// "{0}", "{1}" and so on stand for `values`; "{0:00}" pads a number with zeros and "{0,4}" with blanks, and "{{"
/// and "}}" are braces. A placeholder of no value, or a lone brace, throws `std::invalid_argument`.
std::string FormatTexts(std::string_view format, std::initializer_list<std::string> values);

template <class... Args>
std::string FormatText(std::string_view format, const Args&... args) {
    return FormatTexts(format, {fmt::format("{}", args)...});
}

/// What `to` brings in is not searched again.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

/// Before every capital but a first letter: where `NameFormat` puts its blanks.
const Regex& addSpacesRegex();
/// Cuts the prefix and the suffix where they are present; `addSpaces` parts "BigRedBomb" into words.
std::string NameFormat(std::string_view text, std::string_view prefix, std::string_view suffix = {},
                       bool addSpaces = true);
/// "BigRedBomb" parted into words.
std::string NameFormat(std::string_view text);
/// Random letters and digits. Not for secrets.
std::string GenerateKey(int length);

/// Follows "Name/Name" down, each name at any depth below the last. Null when it finds nothing but `root`.
Object* GetChildByPath(Object& root, std::string_view path);
/// The children in order; with `all`, each followed by its descendants.
std::vector<Handle<Object>> AllChild(const Object& parent, bool all = true);
std::vector<Handle<Object>> AndAllChild(Object& parent, bool all = true);
/// Back to its parent's place, rotation and scale.
void Reset(Transform& transform);
/// The engine has one way to destroy: it takes the children out of the tree at once, as `immediate` asks, and frees
/// them as the frame ends, so that a handle taken this frame stays safe. Either way, that is what happens.
void DestroyChilds(Object& parent, bool immediate = false);
/// The object's rectangle on an interface; null when it stands in the world.
Transform* rect(const Component& component);

/// Set for a plain class whose inheritors the type list registers: such a class has no `TypeInfo`.
template <class T>
inline constexpr bool isPlainHierarchy = false;

/// A plain class registered as deriving from `T`, and how to make one.
template <class T>
struct PlainType {
    std::string_view name;
    std::unique_ptr<T> (*create)();
};

template <class T>
std::vector<PlainType<T>>& PlainInheritors() {
    static std::vector<PlainType<T>> types;
    return types;
}

template <class T, class Derived>
    requires isPlainHierarchy<T> && std::derived_from<Derived, T>
void RegisterInheritor(std::string_view name) {
    if (std::ranges::count(PlainInheritors<T>(), name, &PlainType<T>::name) > 0) return;
    PlainInheritors<T>().push_back({name, []() -> std::unique_ptr<T> { return std::make_unique<Derived>(); }});
}

/// The registered component types that derive from `T`, in the order of their names.
template <class T>
    requires(!isPlainHierarchy<T>)
std::vector<const TypeInfo*> FindInheritorTypes() {
    std::vector<const TypeInfo*> types = TypeInfo::Registered();
    std::erase_if(types, [](const TypeInfo* type) {
        const std::unique_ptr<Component> sample = type->create();
        const Component& component = *sample;
        return !component.Is<T>() || typeid(component) == typeid(T);
    });
    return types;
}

/// The plain classes registered as deriving from `T`, in the order of their names.
template <class T>
    requires isPlainHierarchy<T>
std::vector<PlainType<T>> FindInheritorTypes() {
    std::vector<PlainType<T>> types = PlainInheritors<T>();
    std::ranges::sort(types, {}, &PlainType<T>::name);
    return types;
}

}  // namespace lark::Utils
