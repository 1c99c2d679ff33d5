#include "app/scenes/screen_fader.h"

#include "app/scenes/scene_index.h"
#include "engine/animation/tween.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"

namespace lark {

void ScreenFader::Describe(Description<ScreenFader>& type) {
    type.Field("DURATION", &ScreenFader::DURATION)
        .Field("cover", &ScreenFader::cover)
        .Field("uieffect", &ScreenFader::uieffect)
        .Field("logo", &ScreenFader::logo)
        .Field("loadingText", &ScreenFader::loadingText)
        .Field("transparent", &ScreenFader::transparent)
        .Action("GotoScene", &ScreenFader::GotoScene);
}

void ScreenFader::FadeIn(int index, float delay) {
    if (status != Status::Covered) StartSequence(Cover(index, delay));
}

void ScreenFader::FadeOut(float delay) {
    if (status == Status::Covered) StartSequence(Uncover(delay));
}

void ScreenFader::OnCreate() {
    if (instance) return object().Destroy();
    instance = *this;
    object().KeepAcrossScenes();
    Scenes::onLoaded.Add(*this, &ScreenFader::OnSceneLoaded);
}

void ScreenFader::OnSceneLoaded() {
    if (Scenes::ActiveIndex() == SceneIndex::kIntro) FadeOut();
}

Sequence ScreenFader::Cover(int index, float delay) {
    if (status == Status::Covering) co_await NextFrame();
    status = Status::Covering;
    if (delay > 0) co_await RealSeconds(delay);
    cover->SetActive(true);
    co_await FadeTo(1);
    if (index >= 0) Scenes::Load(index);
    status = Status::Covered;
}

Sequence ScreenFader::Uncover(float delay) {
    // At least a frame: the one that loaded the scene is so long that it would swallow the whole fade.
    co_await RealSeconds(delay);
    co_await FadeTo(0);
    cover->SetActive(false);
    status = Status::Clear;
}

Sequence ScreenFader::FadeTo(float amount) {
    const float from = amount_;
    co_await Tween({.seconds = DURATION, .timebase = Timebase::Real}, [&](float t) {
        amount_ = Lerp(from, amount, t);
        uieffect->color.a = amount_;
        logo->color = loadingText->color = Lerp(transparent, Color::White(), amount_);
    });
}

void SceneUncoverer::OnStart() {
    if (ScreenFader::instance) ScreenFader::instance->FadeOut();
}

}  // namespace lark
