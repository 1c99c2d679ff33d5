#pragma once

#include "engine/scene/component.h"

namespace lark {

/// Base of a component of which a scene holds one: `Content::main->Initialize()`. `Base` is the component it
/// otherwise stands on.
template <class T, class Base = Component>
class MainInstance : public Base {
public:
    /// The one placed last; empty once that is destroyed. It is set before anything in its scene is created.
    static inline Handle<T> main;

    /// An override must call this one.
    void OnPlace() override {
        Base::OnPlace();
        main = static_cast<T&>(*this);
    }
};

}  // namespace lark
