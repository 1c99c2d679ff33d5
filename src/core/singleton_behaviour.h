#pragma once

#include "engine/scene/component.h"

namespace lark {

/// Base of a component that decides for itself when it becomes its type's one instance.
template <class T>
class SingletonBehaviour : public Component {
public:
    static T* I() { return instance_.get(); }
    static bool Exists() { return static_cast<bool>(instance_); }

protected:
    virtual void SetInstance() { instance_ = static_cast<T&>(*this); }

private:
    static inline Handle<T> instance_;
};

}  // namespace lark
