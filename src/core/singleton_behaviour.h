#pragma once

#include "engine/scene/component.h"

namespace lark {

/// Base of a component that decides for itself when it becomes its type's one instance.
template <class T>
class SingletonBehaviour : public Component {
public:
    static T* I() { return instance.get(); }
    static bool Exists() { return static_cast<bool>(instance); }

protected:
    virtual void SetInstance() { instance = static_cast<T&>(*this); }

private:
    static inline Handle<T> instance;
};

}  // namespace lark
