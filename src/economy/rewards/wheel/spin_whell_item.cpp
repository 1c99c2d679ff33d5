/*
 * Dresses one sector of the wheel for its prize and plays the win. `SetInfo` keeps the prize that
 * `Rewarded` later reads, so it has to come first. A win starts one sequence that makes the copies
 * at short intervals, and each copy then gets a sequence of its own that carries it to the target.
 * The copies are listed in `rewards` and live until the sector is disabled.
 */
#include "economy/rewards/wheel/spin_whell_item.h"

#include "app/sound/audio_assistant.h"
#include "core/hsb_color.h"
#include "economy/rewards/grant.h"
#include "economy/rewards/icon_flight.h"
#include "engine/animation/clip_player.h"
#include "engine/render/canvas.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lark {
namespace {

constexpr float kCheerSeconds = 0.3f;
constexpr float kSecondsBetweenPictures = 0.1f;
/// Of scaled time, from a copy's start.
constexpr float kHiddenAfter = 2;
constexpr float kMoveSeconds = 2.25f;

Color Shifted(Color color, float hue, float saturation, float brightness) {
    const HSBColor own = HSBColor::FromColor(color);
    // Hue is a circle and wraps, so 0.98 + 0.05 gives 0.03; saturation and brightness stop at 0
    // and 1.
    return HSBColor{Repeat(own.h + hue, 1), Clamp01(own.s + saturation), Clamp01(own.b + brightness), own.a}.ToColor();
}

int PicturesFor(int count) {
    // A prize of 3 sends 3 pictures, 50 or 100 send 5, and 101 sends 10.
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

// `index` must be set before this is called: the colour of a regular prize and the rotation both
// come from it. Sector 3, at 30 degrees a sector, is turned by 90.
void SpinWhellItem::SetInfo(const SpinWheelAssistant::Reward& prize) {
    reward = prize;
    const Color color = SectorColor();
    background->color = color;
    icon->sprite = prize.icon;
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
    // Ends what an earlier win still has running, its flights included, before the new one begins.
    StopSequences();
    animation->Play(animation->defaultClip);
    if (collectionEffect) StartSequence(SendPictures(target));
}

Sequence SpinWhellItem::SendPictures(Handle<Object> target) {
    // Drops the handles of copies that are gone, as the list is not emptied when they are
    // destroyed.
    std::erase_if(rewards, [](Handle<Object> copy) { return !copy; });
    co_await Seconds(kCheerSeconds);
    const int count = PicturesFor(reward.count);
    for (int i = 0; i < count; ++i) {
        Object& copy = collectionEffect->Instantiate();
        // Earlier copies get the higher order: 5, 4, 3, 2, 1 for five pictures.
        if (auto* canvas = copy.Get<Canvas>()) canvas->order = count - i;
        Object& picture = copy.children()[0];
        picture.Require<Image>().sprite = icon->sprite;
        picture.transform().SetWorldPosition(AimAt(icon->object()));
        AudioAssistant::Shot("SpinWheel/Emit");
        StartSequence(Move(copy, target));
        rewards.emplace_back(copy);
        co_await Seconds(kSecondsBetweenPictures);
    }
}

/// Speeds up as it goes, by a third of a world unit a step for each second, and shrinks away.
Sequence SpinWhellItem::Move(Handle<Object> copy, Handle<Object> target) {
    const float unit = Scenes::ArtPerUnit();
    // The copy is checked at each step because it can be destroyed between two of them. If only
    // the target goes, the copy stays where it is and still shrinks.
    for (float e = 0; e < kMoveSeconds && copy; e += Time::kFixedStep) {
        Transform& body = copy->children()[0].transform();
        if (target) body.SetWorldPosition(MoveTowards(body.WorldPosition(), AimAt(*target), e / 3 * unit));
        // From 1.3 at the start to about 0.56 at 2 seconds, after which the copy is hidden.
        body.SetScale(std::max(0.f, 1.3f * (1 - e / 3.5f)));
        if (e > kHiddenAfter) copy->SetActive(false);
        co_await NextFixedStep();
    }
}

void SpinWhellItem::OnDisable() {
    for (Object& copy : Alive(rewards)) copy.Destroy();
}

}  // namespace lark
