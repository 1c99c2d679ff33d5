/*
 * Gathers vibration requests during a frame and passes the longest to the device in `OnLateFrame`.
 * `ContentVibration` makes such requests for named events, from a table built in `OnCreate`.
 */
#include "app/sound/vibration.h"

#include "app/tables.h"
#include "engine/scene/description.h"
#include "platform/device.h"

namespace lark {

void Vibration::Vibrate(std::chrono::milliseconds duration) {
    // The first request stands as it is; after 20 ms, one of 40 raises the time to 40, and one of
    // 10 leaves it.
    vibrationTime = std::max(vibrationTime.value_or(duration), duration);
}

void Vibration::OnLateFrame() {
    // Taking the value also empties it, so the next frame starts without a request.
    if (const auto duration = std::exchange(vibrationTime, std::nullopt)) platform::Device::Get().Vibrate(*duration);
}

void ContentVibration::Describe(Description<ContentVibration>& type) {
    type.Field("clips", &ContentVibration::clips);
}

void ContentVibration::OnCreate() {
    // If a name is given twice, the first duration stays.
    for (const VibroClip& clip : clips) _clips.emplace(clip.name, clip.duration);
}

void ContentVibration::Shot(std::string_view name) const {
    const auto clip = _clips.find(name);
    if (clip != _clips.end() && Vibration::main) Vibration::main->Vibrate(std::chrono::milliseconds(clip->second));
}

bool ParseValue(std::string_view text, ContentVibration::VibroClip& clip) {
    return ParsePair(text, clip.name, clip.duration);
}

}  // namespace lark
