#include "app/scenes/screen_fader.h"

#include "app/scenes/scene_index.h"
#include "app/sound/audio_assistant.h"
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
        .Action("GotoScene", &ScreenFader::GotoScene);
}

void ScreenFader::FadeIn(int index, float delay) {
    if (status_ == Status::Covered) return;
    StopSequences();
    status_ = Status::Covering;
    StartSequence(Cover(index, delay));
}

void ScreenFader::FadeOut(float delay) {
    if (status_ == Status::Covered) StartSequence(Uncover(delay));
}

void ScreenFader::OnCreate() {
    if (instance) return object().Destroy();
    instance = *this;
    object().KeepAcrossScenes();
    Scenes::onLoaded.Add(*this, &ScreenFader::OnSceneLoaded);
}

void ScreenFader::OnSceneLoaded() {
    const int index = Scenes::ActiveIndex();
    if (index == SceneIndex::kMenu || index == SceneIndex::kIntro) FadeOut();
}

Sequence ScreenFader::Cover(int index, float delay) {
    if (delay > 0) co_await RealSeconds(delay);
    // The music ends with its scene: let it die away first.
    if (index >= 0 && AudioAssistant::main) AudioAssistant::main->PlayMusic({});
    cover->SetActive(true);
    co_await FadeTo(1);
    if (index >= 0) Scenes::Load(index);
    status_ = Status::Covered;
}

Sequence ScreenFader::Uncover(float delay) {
    // At least a frame: the one that loaded the scene is so long that it would swallow the whole fade.
    co_await RealSeconds(delay);
    if (status_ != Status::Covered || std::exchange(uncovering_, true)) co_return;
    co_await FadeTo(0);
    cover->SetActive(false);
    uncovering_ = false;
    status_ = Status::Clear;
}

Sequence ScreenFader::FadeTo(float amount) {
    const float from = amount_;
    co_await Tween({.seconds = DURATION, .timebase = Timebase::Real}, [&](float t) {
        amount_ = Lerp(from, amount, t);
        uieffect->color.a = logo->color.a = loadingText->color.a = amount_;
    });
}

void SceneUncoverer::OnStart() {
    if (ScreenFader::instance) ScreenFader::instance->FadeOut();
}

}  // namespace lark
