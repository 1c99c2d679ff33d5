/*
 * Fades a covering picture in and out around a change of scene. `status` decides which request
 * counts: `FadeIn` leads from clear through covering to covered, and `FadeOut` from covered back
 * to clear. Both run as sequences that step once a frame and draw through `Show`.
 */
#include "app/scenes/screen_fader.h"

#include "app/scenes/scene_index.h"
#include "engine/math/vector.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/sequence/waits.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/image.h"

namespace lark {

void ScreenFader::Describe(Description<ScreenFader>& type) {
    type.Field("DURATION", &ScreenFader::DURATION)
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
    // A later fader finds `instance` taken and removes itself, so the kept one goes on with its
    // status.
    if (instance) return object().Destroy();
    instance = *this;
    object().KeepAcrossScenes();
}

void ScreenFader::OnEnable() {
    Scenes::onLoaded.Add(*this, &ScreenFader::OnSceneLoaded);
}

void ScreenFader::OnDisable() {
    Scenes::onLoaded.Remove(*this, &ScreenFader::OnSceneLoaded);
}

void ScreenFader::OnSceneLoaded() {
    if (Scenes::ActiveIndex() == SceneIndex::kIntro) FadeOut();
}

Sequence ScreenFader::Cover(int index, float delay) {
    if (status == Status::Covering) co_await NextFrame();
    status = Status::Covering;
    co_await Seconds(delay);
    // Taken only after the delay, so buttons still work until the fade begins.
    TakePresses(true);
    for (float elapsed = 0; elapsed < DURATION;) {
        // Time is added before drawing so that the last step reaches full cover: frames of 0.04 s
        // in a fade of 0.1 s ask for 0.4, 0.8 and 1.2, which `Show` cuts to 1.
        elapsed += Time::Delta();
        Show(elapsed / DURATION);
        co_await NextFrame();
    }
    if (index >= 0) Scenes::Load(index);
    status = Status::Covered;
}

Sequence ScreenFader::Uncover(float delay) {
    co_await Seconds(delay);
    for (float elapsed = 0; elapsed < DURATION;) {
        elapsed += Time::Delta();
        Show(1 - elapsed / DURATION);
        co_await NextFrame();
    }
    TakePresses(false);
    status = Status::Clear;
}

// A tap on the covered screen would otherwise press a button that the player cannot see.
void ScreenFader::TakePresses(bool take) {
    if (auto* catcher = uieffect->Get<HitArea>()) catcher->SetEnabled(take);
}

void ScreenFader::Show(float amount) {
    amount = Clamp01(amount);
    // Only the alpha changes here, so the effect keeps its own colour, while the logo and the text
    // blend from `transparent` to white.
    uieffect->color.a = amount;
    logo->color = loadingText->color = Lerp(transparent, Color::White(), amount);
}

}  // namespace lark
