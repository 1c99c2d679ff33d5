/*
 * Reads clips from XML and keeps them for the run. ClipData::Load looks in the cache and on a miss
 * has ReadClip hand each child element to ReadTrack or ReadCue, with ReadKey parsing the single
 * keys. Bad data throws a DataError with its place before anything is cached, so a broken clip
 * leaves no entry. Clip objects point into the cache, which works because a std::map does not move
 * its entries as others are added.
 */
#include <map>

#include <fmt/format.h>

#include "engine/animation/clip.h"
#include "engine/run_reset.h"
#include "engine/scene/description.h"

namespace lark {
namespace {

// Read again in the next run, whose resources may differ.
std::map<std::string, ClipData, std::less<>> clips;
// Clip objects hold plain pointers into this map, so one loaded earlier must not be used after the
// reset.
const RunReset kForgetClips{[] { clips.clear(); }};

template <class V>
V ValueOf(const Markup::Attribute& attribute) {
    V value{};
    if (ParseValue(attribute.value, value)) return value;
    throw DataError(attribute.where, fmt::format("'{}' is no {}", attribute.value, TypeName<V>()));
}

// An unknown attribute is an error, so a misspelt name cannot quietly leave a default in force.
void AllowOnly(const Markup& element, std::initializer_list<std::string_view> names) {
    for (const auto& [name, value, where] : element.attributes) {
        if (std::ranges::find(names, name) == names.end()) {
            throw DataError(where, fmt::format("<{}> has no '{}'", element.name, name));
        }
    }
}

Easing EasingNamed(std::string_view name, Where where) {
    if (const Easing easing = EasingFunctions::Find(name)) return easing;
    throw DataError(where, fmt::format("no easing '{}'", name));
}

/// "time: value" or "time easing: value".
ClipData::Key ReadKey(std::string_view text, const ClipData::Track& track, Easing usualEasing) {
    // "0.5 outQuad: 10" gives time 0.5, that easing and the text "10". Without a colon, `colon +
    // 1` wraps to 0 and the substr calls stay in range; the test for npos then rejects the key.
    const size_t colon = text.find(':');
    const auto head = SplitList(text.substr(0, colon), ' ');
    ClipData::Key key{.easing = usualEasing, .text = std::string(Trim(text.substr(colon + 1)))};
    bool valid = colon != std::string_view::npos && !head.empty() && head.size() <= 2 && ParseValue(head[0], key.time);
    if (valid && head.size() == 2) key.easing = EasingNamed(head[1], track.where);

    const ValueType& type = *track.field->type;
    // Blendable values are parsed once into `numbers`. Others are only checked here, with no place
    // to write to, and parsed from `text` whenever the track is applied.
    valid = valid && (type.floatCount > 0 ? type.parse(key.numbers.data(), key.text) : type.parse(nullptr, key.text));
    if (!valid) throw DataError(track.where, fmt::format("'{}' is no key of {}", text, track.field->name));
    return key;
}

ClipData::Track ReadTrack(const Markup& element) {
    AllowOnly(element, {"target", "field", "ease", "keys"});
    ClipData::Track track{.target = std::string(element.Get("target")), .where = element.where};

    const std::string_view name = element.Require("field").value;
    const size_t dot = name.find('.');
    // "ClipPlayer.speed" splits into type and field. A name without a dot means a field of the
    // object itself, and `dot + 1` wraps to 0 to take the whole name.
    track.type = dot == std::string_view::npos ? &TypeOf<Object>() : TypeInfo::Find(name.substr(0, dot));
    track.field = track.type ? track.type->FindField(name.substr(dot + 1)) : nullptr;
    if (!track.field || !track.field->type->parse) {
        throw DataError(element.where, fmt::format("'{}' is no field that a clip can set", name));
    }

    const Easing easing = EasingNamed(element.Find("ease") ? element.Get("ease") : "linear", element.where);
    for (const std::string_view key : SplitList(element.Require("keys").value, ';')) {
        track.keys.push_back(ReadKey(key, track, easing));
    }
    // ApplyTrack searches the keys by time and reads one without asking whether there is any.
    // Equal times are allowed and make the value jump.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &ClipData::Key::time)) {
        throw DataError(element.where, "a track needs keys, in the order of their times");
    }
    return track;
}

ClipData::Cue ReadCue(const Markup& element) {
    AllowOnly(element, {"time", "call"});
    const Binding call = Binding::Parse(element.Require("call").value, element.where);
    // FireCues passes no argument of its own, so a call that takes one must have it written in the
    // clip.
    if (call.action->accepts && !call.argument) throw DataError(element.where, "the call needs an argument");
    return {ValueOf<float>(element.Require("time")), call, element.where};
}

ClipData ReadClip(std::string_view name) {
    const Markup root = Markup::Load(fmt::format("clips/{}.xml", name));
    if (root.name != "Clip") throw DataError(root.where, "the root element must be <Clip>");
    AllowOnly(root, {"length", "loop"});

    ClipData clip{.name = std::string(name)};
    for (const Markup& child : root.children) {
        if (child.name == "Track") {
            // The length grows to the latest key or event: tracks ending at 1 and 2 with an event
            // at 3 make 3.
            clip.length = std::max(clip.length, clip.tracks.emplace_back(ReadTrack(child)).keys.back().time);
        } else if (child.name == "Event") {
            clip.length = std::max(clip.length, clip.cues.emplace_back(ReadCue(child)).time);
        } else {
            throw DataError(child.where, fmt::format("a clip has no <{}>", child.name));
        }
    }
    // A written length replaces the derived one, whether it is longer or shorter.
    if (const auto* length = root.Find("length")) clip.length = ValueOf<float>(*length);
    if (const auto* loop = root.Find("loop")) clip.loop = ValueOf<bool>(*loop);
    // ClipPlayer wraps the time of a loop by this length, so it must be above zero.
    if (clip.length <= 0) throw DataError(root.where, "a clip must take some time");
    return clip;
}

}  // namespace

const ClipData& ClipData::Load(std::string_view name) {
    const auto found = clips.find(name);
    return found != clips.end() ? found->second : clips.emplace(name, ReadClip(name)).first->second;
}

}  // namespace lark
