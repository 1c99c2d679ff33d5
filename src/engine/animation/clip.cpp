/*
 * Finds what a clip animates, poses it at a given time and makes the calls of its cues.
 * FindTargets resolves the tracks' paths beforehand and Apply matches the result to the tracks by
 * index, so the list must come from the same clip. Cues look up their targets only as they fire.
 */
#include "engine/animation/clip.h"

#include <fmt/format.h>

#include "engine/scene/description.h"

namespace lark {
namespace {

// An exact path wins over a descendant found elsewhere. If the object found lacks the type, the
// result is null and no further object is tried.
Entity* FindTarget(Object& root, std::string_view path, const TypeInfo& type) {
    Object* object = root.FindChild(path);
    if (!object) object = root.FindDescendant(path);
    return object ? type.On(*object) : nullptr;
}

void ApplyTrack(const ClipData::Track& track, Entity& target, float time, float weight) {
    // The first key later than `time`. With keys at 0, 1 and 2, time 1 gives from = 1 and to = 2;
    // before the first key or after the last, both are that same key. This needs sorted keys and
    // at least one, which ReadTrack ensures.
    const auto after = std::ranges::upper_bound(track.keys, time, {}, &ClipData::Key::time);
    const ClipData::Key& from = after == track.keys.begin() ? *after : after[-1];
    const ClipData::Key& to = after == track.keys.end() ? from : *after;

    void* value = track.field->locate(&target);
    if (const int count = track.field->type->floatCount; count > 0) {
        // With a single key there is no span to divide by, so progress is 0. Between keys at 0 and
        // 2, time 0.5 gives 0.25 before easing.
        const float progress = &from == &to ? 0 : to.easing(InverseLerp(from.time, to.time, time));
        auto* numbers = static_cast<float*>(value);
        for (int i = 0; i < count; ++i) {
            const float posed = Lerp(from.numbers[i], to.numbers[i], progress);
            numbers[i] = weight == 1 ? posed : Lerp(numbers[i], posed, weight);
        }
    } else {
        // Text cannot be blended, so the weight is ignored and the value holds until the next
        // key's time.
        track.field->type->parse(value, from.text);
    }
    if (track.field->changed) track.field->changed(&target);
}

}  // namespace

std::vector<Handle<Entity>> Clip::FindTargets(Object& root) const {
    std::vector<Handle<Entity>> targets;
    targets.reserve(data_->tracks.size());
    for (const auto& track : data_->tracks) targets.emplace_back(FindTarget(root, track.target, *track.type));
    return targets;
}

void Clip::Apply(const std::vector<Handle<Entity>>& targets, float time, float weight) const {
    for (size_t i = 0; i < targets.size(); ++i) {
        if (Entity* target = targets[i].get()) ApplyTrack(data_->tracks[i], *target, time, weight);
    }
}

void Clip::FireCues(Object& root, float from, float to) const {
    for (const auto& [time, call, where] : data_->cues) {
        // The root is tested for every cue because an earlier call may have destroyed it. Leaving
        // out `to` lets the next span start there without firing a cue twice.
        if (time < from || time >= to || root.IsDestroyed()) continue;
        if (Entity* target = FindTarget(root, call.targetPath, *call.type)) call.InvokeOn(*target, {});
    }
}

void Codec<Clip>::ReadText(Clip& clip, std::string_view text, Where where, Loading& loading) {
    // Cleared first, so that a name that cannot be read leaves an empty clip.
    clip = {};
    if (text.empty()) return;
    try {
        clip = Clip::Named(text);
    } catch (const DataError& error) {
        loading.Report(error);
        return loading.Report(where, fmt::format("clip '{}' cannot be read", text));
    }

    // A missing target is only reported; the clip stays set, and Apply passes over that track.
    Object& root = loading.CurrentObject();
    const auto check = [&](std::string_view path, const TypeInfo& type) {
        if (FindTarget(root, path, type)) return;
        loading.Report(where, fmt::format("clip '{}' finds no {} at '{}/{}'", text, type.name, root.name, path));
    };
    for (const auto& track : clip.data().tracks) check(track.target, *track.type);
    for (const auto& cue : clip.data().cues) check(cue.call.targetPath, *cue.call.type);
}

}  // namespace lark
