/*
 * Loads scenes by name over several frames and shows a panel while it waits. `ChangeScene` starts
 * the `Load` sequence, which polls the progress once a frame and drives `LoadingPanel`. `OnCreate`
 * has to run first, since it finds the panel and keeps the object, with its running sequence,
 * across scenes.
 */
#include "app/scenes/scene_change_manager.h"

#include "app/pages/c_panel.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "platform/device.h"
#include "platform/log.h"

namespace lark {

void SceneChangeManager::Describe(Description<SceneChangeManager>& type) {
    type.Action("ChangeScene", &SceneChangeManager::ChangeScene)
        .Action("LoadingPanel", &SceneChangeManager::LoadingPanel);
}

void SceneChangeManager::ChangeScene(std::string_view sceneName) {
    // The sequence runs on after this call, so it gets its own copy of the name, not a view of the
    // caller's text.
    StartSequence(Load(std::string(sceneName)));
}

void SceneChangeManager::LoadingPanel(bool shown) {
    if (CPanel* panel = loadingpanel->Get<CPanel>()) return panel->SetVisible(shown);
    loadingpanel->SetActive(shown);
}

void SceneChangeManager::OnButtonShowNativeWindow(const std::string& title, const std::string& content) {
    const std::optional<int> pressed = platform::Device::Get().Alert(title, content, {"OK", "Cancel"});
    if (pressed == 0) Log::Info("OK pressed");
    if (pressed == 1) Log::Info("Cancel pressed");
}

void SceneChangeManager::OnCreate() {
    // The extra one leaves before it can take over `instance`.
    if (Scenes::FindTagged("SceneManager").size() > 1) return object().Destroy();
    instance = *this;
    object().KeepAcrossScenes();
    loadingpanel = object().children()[0];
}

// A load that is done at once shows no panel.
Sequence SceneChangeManager::Load(std::string sceneName) {
    const auto progress = Scenes::LoadGradually(sceneName);
    bool waited = false;
    while (!progress->isDone) {
        LoadingPanel(true);
        Log::Info("Loading {}: {}", sceneName, progress->fraction);
        co_await NextFrame();
        waited = true;
    }
    if (waited) LoadingPanel(false);
}

}  // namespace lark
