/*
 * Small components that change how an object looks or moves, mostly in a single step when it is
 * created or started. Clip events reach `ChipAnimationEvent` through the action names that its
 * `Describe` registers, while the other components read their described fields.
 */
#include "match3/pieces/visuals/small_visuals.h"

#include "app/sound/audio_assistant.h"
#include "app/utils/objects.h"
#include "core/plugin_extension.h"
#include "engine/animation/clip_player.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/description.h"
#include "platform/log.h"
#include "platform/random.h"

namespace lark {
namespace {

constexpr float kCrossFadeSeconds = 0.2f;

float DrawOr(FloatRange range, float unchanged) {
    // Equal ends mean "not set", and then no random number is drawn. A range of 2 to 2 therefore
    // does not force the value 2 but keeps `unchanged`.
    return range.min == range.max ? unchanged : CosmeticRandom().Range(range.min, range.max);
}

}  // namespace

void ChipAnimationEvent::Describe(Description<ChipAnimationEvent>& type) {
    type.Action("PlayAnimation", &ChipAnimationEvent::PlayAnimation)
        .Action("DestroySelf", &ChipAnimationEvent::DestroySelf)
        .Action("DestroyIt", &ChipAnimationEvent::DestroyIt)
        .Action("SoundShot", &ChipAnimationEvent::SoundShot);
}

void ChipAnimationEvent::PlayAnimation(std::string_view name) {
    auto& player = Require<ClipPlayer>();
    player.CrossFade(CUtils::GetAnimationClip(player, name), kCrossFadeSeconds);
}

void ChipAnimationEvent::DestroySelf() {
    Log::Error("Don't use it!!!!");
}

void ChipAnimationEvent::SoundShot(std::string_view name) {
    AudioAssistant::Shot(name);
}

void AnimationSpeed::Describe(Description<AnimationSpeed>& type) {
    type.Field("speed", &AnimationSpeed::speed)
        .Field("offset", &AnimationSpeed::offset)
        .Field("realTimeScale", &AnimationSpeed::realTimeScale);
}

void AnimationSpeed::OnStart() {
    anim = Require<ClipPlayer>();
    state = anim->defaultClip.name();
    anim->speed = speed;
    // The player then keeps it going on the clock of the world, also while the game is paused.
    if (realTimeScale) anim->timebase = Timebase::Real;
    // The offset is turned from a fraction into a time: 0.25 of a clip of 2 seconds starts it at
    // 0.5. Objects with different offsets so play the same clip out of step.
    anim->SetTime(offset * anim->defaultClip.length());
}

void RandomTransform::Describe(Description<RandomTransform>& type) {
    type.Field("rotationZ", &RandomTransform::rotationZ)
        .Field("scaleX", &RandomTransform::scaleX)
        .Field("scaleY", &RandomTransform::scaleY)
        .Field("scale", &RandomTransform::scale);
}

// The draws combine in different ways: the rotation is added to the present one, `scaleX` and
// `scaleY` replace theirs, and `scale` then multiplies the result. It has to come last: a drawn
// `scaleX` of 0.8 with a `scale` of 1.5 ends at 1.2, whereas the other order would leave 0.8.
void RandomTransform::OnCreate() {
    Transform& own = transform();
    own.rotation += DrawOr(rotationZ, 0);
    PluginExtension::SetLocalScaleX(own, DrawOr(scaleX, own.scale.x));
    PluginExtension::SetLocalScaleY(own, DrawOr(scaleY, own.scale.y));
    own.scale *= DrawOr(scale, 1);
}

void HSVSprite::Describe(Description<HSVSprite>& type) {
    type.Field("hue", &HSVSprite::hue).Field("saturation", &HSVSprite::saturation).Field("value", &HSVSprite::value);
}

void HSVSprite::OnCreate() {
    SpriteRenderer& sprite = Require<SpriteRenderer>();
    sprite.SetFloat("_Hue", hue);
    sprite.SetFloat("_Saturation", saturation);
    sprite.SetFloat("_Value", value);
    // The renderer has the three values by now, so changing the fields later would have no effect.
    RemoveFromObject();
}

}  // namespace lark
