#include "app/sound/vibration.h"

#include "app/tables.h"
#include "engine/scene/description.h"
#include "platform/device.h"

namespace lark {

void Vibration::Vibrate(std::chrono::milliseconds duration) {
    vibrationTime_ = std::max(vibrationTime_.value_or(duration), duration);
}

void Vibration::OnLateFrame() {
    if (const auto duration = std::exchange(vibrationTime_, std::nullopt)) platform::Device::Get().Vibrate(*duration);
}

void ContentVibration::Describe(Description<ContentVibration>& type) {
    type.Field("clips", &ContentVibration::clips);
}

void ContentVibration::Shot(std::string_view name) const {
    const VibroClip* clip = FindNamed(clips, name);
    if (clip && Vibration::main) Vibration::main->Vibrate(std::chrono::milliseconds(clip->duration));
}

bool ParseValue(std::string_view text, ContentVibration::VibroClip& clip) {
    return ParsePair(text, clip.name, clip.duration);
}

}  // namespace lark
