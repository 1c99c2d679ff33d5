#pragma once

#include "engine/scene/component.h"

namespace lark {

/// Base of a component of which a scene holds one: `Content::main->Initialize()`.
template <class T>
class MainInstance : public Component {
public:
    /// The one placed last; empty once that is destroyed. It is set before anything in its scene is created.
    static inline Handle<T> main;

    /// An override must call this one.
    void OnPlace() override { main = static_cast<T&>(*this); }
};

}  // namespace lark
