#include "economy/rewards/wheel/spin_whell_item.h"

#include "app/sound/audio_assistant.h"
#include "core/hsb_color.h"
#include "economy/rewards/grant.h"
#include "economy/rewards/icon_flight.h"
#include "engine/animation/clip_player.h"
#include "engine/render/canvas.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lark {
namespace {

constexpr float kCheerSeconds = 0.3f;
constexpr float kSecondsBetweenPictures = 0.1f;

Color Shifted(Color color, float hue, float saturation, float brightness) {
    const HSBColor own = HSBColor::FromColor(color);
    return HSBColor{Repeat(own.h + hue, 1), Clamp01(own.s + saturation), Clamp01(own.b + brightness), own.a}.ToColor();
}

int PicturesFor(int count) {
    return count > 100 ? 10 : std::min(count, 5);
}

}  // namespace

void SpinWhellItem::Describe(Description<SpinWhellItem>& type) {
    type.Field("counter", &SpinWhellItem::counter)
        .Field("icon", &SpinWhellItem::icon)
        .Field("background", &SpinWhellItem::background)
        .Field("oddColor", &SpinWhellItem::oddColor)
        .Field("evenColor", &SpinWhellItem::evenColor)
        .Field("rareColor", &SpinWhellItem::rareColor)
        .Field("uniqueColor", &SpinWhellItem::uniqueColor)
        .Field("animation", &SpinWhellItem::animation)
        .Field("collectionEffect", &SpinWhellItem::collectionEffect);
}

void SpinWhellItem::SetInfo(const SpinWheelAssistant::Reward& prize) {
    reward = prize;
    const Color color = SectorColor();
    background->color = color;
    icon->sprite = prize.icon ? prize.icon : IconOf(prize.item);
    counter->text = std::to_string(prize.count);
    counter->color = Shifted(color, 0.05f, -0.4f, 0.4f);
    counter->SetColor("_OutlineColor", Shifted(color, -0.05f, 0.2f, -0.3f));
    transform().rotation = static_cast<float>(index) * SpinWheelAssistant::kSectorDegrees;
}

Color SpinWhellItem::SectorColor() const {
    using enum SpinWheelAssistant::Reward::Type;
    if (reward.type == Unique) return uniqueColor;
    if (reward.type == Rare) return rareColor;
    return index % 2 == 1 ? oddColor : evenColor;
}

void SpinWhellItem::Rewarded(Object& target) {
    StopSequences();
    animation->Play(animation->defaultClip);
    if (collectionEffect) StartSequence(SendPictures(target));
}

Sequence SpinWhellItem::SendPictures(Handle<Object> target) {
    std::erase_if(rewards_, [](Handle<IconFlight> flight) { return !flight; });
    co_await Seconds(kCheerSeconds);
    for (int left = PicturesFor(reward.count); left > 0 && target; --left) {
        IconFlight& flight = collectionEffect->LaunchCopy(icon->sprite, icon->object(), *target);
        flight.Require<Canvas>().order += left;
        flight.onLand.Add(*this,
                          [target](SpinWhellItem& self) { self.StartSequence(PunchScale(target, 1.15f, 0.25f)); });
        rewards_.emplace_back(flight);
        AudioAssistant::Shot("SpinWheel/Emit");
        co_await Seconds(kSecondsBetweenPictures);
    }
}

void SpinWhellItem::OnDisable() {
    for (IconFlight& flight : Alive(rewards_)) flight.object().Destroy();
}

}  // namespace lark
