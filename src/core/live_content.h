#pragma once

#include <functional>
#include <span>
#include <type_traits>

#include "engine/scene/component.h"

namespace lark {

/// Base of everything that `Content::Emit` makes. It is listed from then until it is killed.
///
/// The queries go in the order of emission and look only at content of the type `T`, which may be a subclass or an
/// interface. `condition` is a test of a `T&`; `original` is a component of a template, whose copies are wanted.
/// Only `GetAll` allocates.
class ILiveContent : public Component {
public:
    /// The template it was copied from; null when it was not emitted.
    Object* original() const { return original_.get(); }
    /// Whether the two are one template, or copies of one.
    bool EqualContent(const ILiveContent* other) const;

    /// When it is emitted, after `OnCreate` and before it is listed.
    virtual void Initialize() {}
    /// When it is killed: no longer listed, not yet destroyed.
    virtual void OnKill() {}

    static void Add(ILiveContent& obj);
    /// Destroys its object. Killing twice does no harm.
    void Kill();
    static void KillEverything();

    static const std::vector<Handle<ILiveContent>>& all() { return all_; }

    /// The first that matches, or null.
    template <class T, class Condition = std::nullptr_t>
    static T* Find(const Condition& condition = nullptr, const Component* original = nullptr) {
        const auto& entries = TypeIndex<T>::Current();
        // By position, since the condition may emit.
        for (size_t i = 0; i < entries.size(); ++i) {
            const auto [handle, typed] = entries[i];
            const ILiveContent* content = handle.get();
            if (!content || !content->isListed_) continue;
            if (original && content->original() != &original->object()) continue;
            if (Holds(condition, *typed)) return typed;
        }
        return nullptr;
    }

    template <class T, class Condition = std::nullptr_t>
    static bool Contains(const Condition& condition = nullptr, const Component* original = nullptr) {
        return Find<T>(condition, original) != nullptr;
    }

    /// `visit` must not kill or emit: for that, walk `Alive(GetAll<T>())`.
    template <class T, class Visit>
    static void ForEach(const Visit& visit, const Component* original = nullptr) {
        Find<T>([&](T& content) { return visit(content), false; }, original);
    }

    template <class T, class Condition = std::nullptr_t>
    static int Count(const Condition& condition = nullptr, const Component* original = nullptr) {
        int count = 0;
        ForEach<T>([&](T& content) { count += Holds(condition, content) ? 1 : 0; }, original);
        return count;
    }

    /// A handle cannot refer to an interface, so for one the answer is handles to `ILiveContent`.
    template <class T, class Condition = std::nullptr_t>
    static auto GetAll(const Condition& condition = nullptr, const Component* original = nullptr) {
        using Held = std::conditional_t<std::derived_from<T, Component>, T, ILiveContent>;
        std::vector<Handle<Held>> found;
        ForEach<T>(
            [&](T& content) {
                if (!Holds(condition, content)) return;
                if (found.empty()) found.reserve(TypeIndex<T>::entries.size());
                found.emplace_back(dynamic_cast<Held&>(content));
            },
            original);
        return found;
    }

    template <class Condition, class T>
    static bool Holds(const Condition& condition, T& content) {
        if constexpr (std::is_null_pointer_v<Condition>) {
            return true;
        } else {
            return static_cast<bool>(std::invoke(condition, content));
        }
    }

private:
    friend class Content;

    /// The content of one type. Each object is asked its type once, at the first query after it was listed.
    template <class T>
    struct TypeIndex {
        struct Entry {
            Handle<ILiveContent> handle;
            T* typed;
        };

        static const std::vector<Entry>& Current() {
            if (seenSerial == lastSerial_) return entries;
            std::erase_if(entries, [](const Entry& entry) { return !entry.handle; });
            for (const Handle<ILiveContent> handle : ListedAfter(std::exchange(seenSerial, lastSerial_))) {
                if (T* typed = dynamic_cast<T*>(handle.get())) entries.push_back({handle, typed});
            }
            return entries;
        }

        static inline std::vector<Entry> entries;
        static inline uint64_t seenSerial = 0;
    };

    static std::span<const Handle<ILiveContent>> ListedAfter(uint64_t serial);

    static inline std::vector<Handle<ILiveContent>> all_;
    static inline uint64_t lastSerial_ = 0;

    Handle<Object> original_;
    uint64_t serial_ = 0;  ///< Ascends along `all_`.
    bool isListed_ = false;
    bool isKilled_ = false;
};

}  // namespace lark
