#pragma once

#include <string>

#include "engine/scene/codec.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"

namespace lark {

/// A reference that a template can make to an object of the scene that its copies go into. Written "/Name/Name",
/// each name at any depth under the one before, it is followed in the running scene when it is first read; any
/// other text is a reference as a `Handle` takes it.
template <class T>
class SceneLink {
public:
    SceneLink() = default;
    SceneLink(Handle<T> handle) : handle_(handle) {}

    T* get() const {
        if (!handle_ && !path_.empty()) handle_ = Follow(path_);
        return handle_.get();
    }
    T* operator->() const { return &**this; }
    T& operator*() const { return *Handle<T>(get()); }
    explicit operator bool() const { return get() != nullptr; }
    operator Handle<T>() const { return get(); }

    /// Empty for a plain reference.
    const std::string& path() const { return path_; }

    static T* Follow(std::string_view path) {
        Object* object = nullptr;
        for (const std::string_view name : SplitList(path, '/')) {
            object = object ? object->FindDescendant(name) : Scenes::FindObject(name);
            if (!object) return nullptr;
        }
        if (!object) return nullptr;  // no names
        if constexpr (std::same_as<T, Object>) {
            return object;
        } else {
            return object->Get<T>();
        }
    }

private:
    template <class>
    friend struct Codec;

    mutable Handle<T> handle_;
    std::string path_;
};

template <class T>
struct Codec<SceneLink<T>> {
    static void ReadText(SceneLink<T>& link, std::string_view text, Where where, Loading& loading) {
        link = {};
        if (text.starts_with('/')) {
            link.path_ = text.substr(1);
        } else {
            Codec<Handle<T>>::ReadText(link.handle_, text, where, loading);
        }
    }
    static void Copy(SceneLink<T>& to, const SceneLink<T>& from, const Remap& remap) {
        Codec<Handle<T>>::Copy(to.handle_, from.handle_, remap);
        to.path_ = from.path_;
    }
};

}  // namespace lark
