#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/loading.h"
#include "engine/scene/type_info.h"
#include "engine/scene/value_text.h"

namespace lark {

/// How a field of type `V` is read from a scene file and copied from a template. It has `Copy`, and `ReadText` (from
/// an attribute), `ReadElement` or both. Specialise it for a type that needs more than a `ParseValue`.
template <class V>
struct Codec;

/// A plain struct with a `Describe`.
template <class V>
concept Record = !std::derived_from<V, Entity> && !TextValue<V> && requires { &V::Describe; };

namespace detail {

void ReportBadValue(Loading& loading, Where where, std::string_view text, std::string_view typeName);

template <class V>
void ReadText(V& value, std::string_view text, Where where, Loading& loading) {
    if constexpr (requires { Codec<V>::ReadText(value, text, where, loading); }) {
        Codec<V>::ReadText(value, text, where, loading);
    } else {
        loading.Report(where, "this field must be written as an element");
    }
}

/// Where a value has only a text form, its element is `<anything value="text"/>`.
template <class V>
void ReadElement(V& value, const Markup& element, Loading& loading) {
    if constexpr (requires { Codec<V>::ReadElement(value, element, loading); }) {
        Codec<V>::ReadElement(value, element, loading);
    } else if (const Markup::Attribute* text = element.Find("value")) {
        ReadText(value, text->value, text->where, loading);
    } else {
        loading.Report(element.where, "<" + element.name + "> needs 'value'");
    }
}

}  // namespace detail

template <TextValue V>
struct Codec<V> {
    static void ReadText(V& value, std::string_view text, Where where, Loading& loading) {
        if (!ParseValue(text, value)) detail::ReportBadValue(loading, where, text, TypeName<V>());
    }
    static void Copy(V& to, const V& from, const Remap&) { to = from; }
};

template <Record V>
struct Codec<V> {
    static void ReadElement(V& value, const Markup& element, Loading& loading) {
        TypeOf<V>().ReadAll(&value, element, loading);
    }
    static void Copy(V& to, const V& from, const Remap& remap) { TypeOf<V>().Copy(&to, &from, remap); }
};

template <class T>
struct Codec<Handle<T>> {
    static void ReadText(Handle<T>& value, std::string_view text, Where where, Loading& loading) {
        const auto pick = [](Object& object) -> Entity* {
            if constexpr (std::same_as<T, Object>) {
                return &object;
            } else {
                return object.Get<T>();
            }
        };
        value = static_cast<T*>(loading.Resolve(text, {TypeName<T>(), pick}, where));
    }
    static void Copy(Handle<T>& to, Handle<T> from, const Remap& remap) { to = static_cast<T*>(remap.Of(from.get())); }
};

/// An attribute gives the whole list, separated by commas; an element adds an entry for each of its children.
template <class V>
struct Codec<std::vector<V>> {
    static void ReadText(std::vector<V>& list, std::string_view text, Where where, Loading& loading) {
        list.clear();
        for (const std::string_view item : SplitList(text)) detail::ReadText(list.emplace_back(), item, where, loading);
    }
    static void ReadElement(std::vector<V>& list, const Markup& element, Loading& loading) {
        for (const Markup& child : element.children) detail::ReadElement(list.emplace_back(), child, loading);
    }
    static void Copy(std::vector<V>& to, const std::vector<V>& from, const Remap& remap) {
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) Codec<V>::Copy(to[i], from[i], remap);
    }
};

/// Flags are packed, so that a list of them has no entries to read into: it is read from an attribute alone.
template <>
struct Codec<std::vector<bool>> {
    static void ReadText(std::vector<bool>& flags, std::string_view text, Where where, Loading& loading) {
        flags.clear();
        for (const std::string_view item : SplitList(text)) {
            bool flag = false;
            detail::ReadText(flag, item, where, loading);
            flags.push_back(flag);
        }
    }
    static void Copy(std::vector<bool>& to, const std::vector<bool>& from, const Remap&) { to = from; }
};

/// An empty attribute gives no value.
template <class V>
struct Codec<std::optional<V>> {
    static void ReadText(std::optional<V>& value, std::string_view text, Where where, Loading& loading) {
        value.reset();
        if (!text.empty()) detail::ReadText(value.emplace(), text, where, loading);
    }
    static void ReadElement(std::optional<V>& value, const Markup& element, Loading& loading) {
        detail::ReadElement(value.emplace(), element, loading);
    }
    static void Copy(std::optional<V>& to, const std::optional<V>& from, const Remap& remap) {
        to.reset();
        if (from) Codec<V>::Copy(to.emplace(), *from, remap);
    }
};

template <class V>
inline constexpr ValueType kValueType{
    .readText = [](void* value, std::string_view text, Where where,
                   Loading& loading) { detail::ReadText(*static_cast<V*>(value), text, where, loading); },
    .readElement = [](void* value, const Markup& element,
                      Loading& loading) { detail::ReadElement(*static_cast<V*>(value), element, loading); },
    .copy = [](void* to, const void* from,
               const Remap& remap) { Codec<V>::Copy(*static_cast<V*>(to), *static_cast<const V*>(from), remap); },
    .parse = []() -> decltype(ValueType::parse) {
        if constexpr (TextValue<V>) {
            return [](void* value, std::string_view text) {
                V unused{};
                return ParseValue(text, value ? *static_cast<V*>(value) : unused);
            };
        } else {
            return nullptr;
        }
    }(),
    .floatCount = std::same_as<V, float>   ? 1
                  : std::same_as<V, Vec2>  ? 2
                  : std::same_as<V, Color> ? 4
                                           : 0,
};

}  // namespace lark
