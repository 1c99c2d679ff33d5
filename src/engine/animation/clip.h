#pragma once

#include <array>

#include "engine/animation/easing_functions.h"
#include "engine/scene/binding.h"

namespace lark {

/// An animation of described fields, read from clips/NAME.xml (docs/scenes.md has the form).
struct ClipData {
    struct Key {
        float time = 0;
        Easing easing = EasingFunctions::linear;  ///< Of the way to this key.
        std::array<float, 4> numbers{};
        std::string text;  ///< For a field that cannot be blended.
    };

    struct Track {
        std::string target;  ///< A path down from the player's object.
        const TypeInfo* type = nullptr;
        const FieldInfo* field = nullptr;
        std::vector<Key> keys;
        Where where;
    };

    struct Cue {
        float time = 0;
        Binding call;
        Where where;
    };

    /// Read once a run. Throws `DataError`.
    static const ClipData& Load(std::string_view name);

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Cue> cues;
};

/// Names a clip, or none. As a field, it is checked to fit the object that it is written on.
class Clip {
public:
    Clip() = default;
    /// Throws `DataError`.
    static Clip Named(std::string_view name) { return Clip(ClipData::Load(name)); }

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Clip&) const = default;

    std::string_view name() const { return data_ ? std::string_view(data_->name) : std::string_view{}; }
    float length() const { return data_ ? data_->length : 0; }
    /// Not for an empty clip.
    const ClipData& data() const { return *data_; }

    /// What each track animates under `root`, in the order of the tracks; empty where that is missing.
    std::vector<Handle<Entity>> FindTargets(Object& root) const;
    /// Poses the targets. With a weight below 1, numbers go only that part of the way from where they are.
    void Apply(const std::vector<Handle<Entity>>& targets, float time, float weight = 1) const;
    /// Makes the calls whose time lies in [from, to).
    void FireCues(Object& root, float from, float to) const;

private:
    explicit Clip(const ClipData& data) : data_(&data) {}

    const ClipData* data_ = nullptr;
};

template <>
struct Codec<Clip> {
    static void ReadText(Clip& clip, std::string_view text, Where where, Loading& loading);
    static void Copy(Clip& to, Clip from, const Remap&) { to = from; }
};

}  // namespace lark
