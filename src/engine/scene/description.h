#pragma once

#include "engine/scene/codec.h"
#include "engine/scene/component.h"

namespace lark {

/// Where a component or a record says, once, what scene files may set and call. Loading, copying, clips, button
/// bindings and `larkhollow-tool check` all follow from it.
///
///     void Dynamite::Describe(Description<Dynamite>& type) {
///         type.Base<IChip>().Field("counter", &Dynamite::counter).Action("Light", &Dynamite::Light);
///     }
///
/// A class without a `Describe` of its own has its base's. Only described fields are copied from a template.
template <class T>
class Description {
public:
    explicit Description(TypeInfo& info) : info_(info) {}

    /// Takes in what a base class describes.
    template <class B>
    Description& Base() {
        static_assert(std::derived_from<T, B> && std::derived_from<B, Entity>);
        Apply(&B::Describe);
        return *this;
    }

    /// `member` points to a member, or is a function from a `T&` to a reference into it.
    template <class Member>
    Description& Field(std::string_view name, Member member) {
        using V = std::remove_reference_t<std::invoke_result_t<Member, T&>>;
        const auto locate = [member](void* owner) -> void* { return &std::invoke(member, Self(owner)); };
        info_.fields.push_back({name, &kValueType<V>, locate, nullptr, {}});
        return *this;
    }

    /// `changed` is called when a clip has written the field.
    template <class Member, class Changed>
    Description& Field(std::string_view name, Member member, Changed changed) {
        Field(name, member);
        info_.fields.back().changed = [changed](void* owner) { std::invoke(changed, Self(owner)); };
        return *this;
    }

    /// Gives the last field an attribute that tools read, such as `check`.
    template <class Attribute>
    Description& With(Attribute attribute) {
        info_.fields.back().attribute = std::move(attribute);
        return *this;
    }

    /// `method` is a member function, or a function of a `T&`, that takes no argument.
    template <std::invocable<T&> Method>
    Description& Action(std::string_view name, Method method) {
        const auto invoke = [method](void* owner, std::string_view) { std::invoke(method, Self(owner)); };
        info_.actions.push_back({name, nullptr, invoke});
        return *this;
    }

    /// A member function of one argument that a text can give.
    template <class Answer, class Owner, class Argument>
    Description& Action(std::string_view name, Answer (Owner::*method)(Argument)) {
        using Plain = std::remove_cvref_t<Argument>;
        return Action<std::conditional_t<std::same_as<Plain, std::string_view>, std::string, Plain>>(name, method);
    }

    /// The same for any function of a `T&` and a `V`, as an overloaded method needs.
    template <TextValue V, class Method>
    Description& Action(std::string_view name, Method method) {
        const auto accepts = [](std::string_view argument) {
            V value{};
            return ParseValue(argument, value);
        };
        const auto invoke = [method](void* owner, std::string_view argument) {
            V value{};
            if (ParseValue(argument, value)) std::invoke(method, Self(owner), value);
        };
        info_.actions.push_back({name, accepts, invoke});
        return *this;
    }

private:
    template <class U>
    friend const TypeInfo& TypeOf();

    template <class Described>
    void Apply(void (*describe)(Description<Described>&)) {
        Description<Described> description(info_);
        describe(description);
    }

    static T& Self(void* owner) {
        if constexpr (std::derived_from<T, Entity>) {
            return static_cast<T&>(*static_cast<Entity*>(owner));
        } else {
            return *static_cast<T*>(owner);
        }
    }

    TypeInfo& info_;
};

/// What scene files call the type: its name, or its own `kSceneName` where two namespaces hold classes of one name.
template <class T>
constexpr std::string_view SceneTypeName() {
    if constexpr (requires { T::kSceneName; }) {
        return T::kSceneName;
    } else {
        return TypeName<T>();
    }
}

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo kInfo = [] {
        TypeInfo info{.name = SceneTypeName<T>()};
        if constexpr (std::derived_from<T, Component>) {
            info.index = TypeInfo::NextIndex();
            info.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
            info.isInstance = [](const Component& component) { return component.Is<T>(); };

            // A hook that is not overridden is still a member of Component.
            using Inherited = void (Component::*)();
            info.hasStart = !requires { requires std::same_as<decltype(&T::OnStart), Inherited>; };
            info.hasFixedStep = !requires { requires std::same_as<decltype(&T::OnFixedStep), Inherited>; };
            info.hasFrame = !requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; };
            info.hasLateFrame = !requires { requires std::same_as<decltype(&T::OnLateFrame), Inherited>; };
            Description<Component>(info).Apply(&Component::DescribeCommon);
        }
        Description<T>(info).Apply(&T::Describe);
        return info;
    }();
    return kInfo;
}

/// Lets scene files name these component types.
template <class... Types>
void RegisterTypes() {
    (TypeInfo::Register(TypeOf<Types>()), ...);
}

}  // namespace lark
