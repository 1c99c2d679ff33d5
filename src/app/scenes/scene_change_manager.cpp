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
    StartSequence(Load(std::string(sceneName)));
}

void SceneChangeManager::LoadingPanel(bool shown) {
    if (CPanel* panel = loadingpanel_->Get<CPanel>()) return panel->SetVisible(shown);
    loadingpanel_->SetActive(shown);
}

void SceneChangeManager::OnButtonShowNativeWindow(const std::string& title, const std::string& content) {
    platform::Device::Get().Alert(title, content);
}

void SceneChangeManager::OnCreate() {
    if (instance) return object().Destroy();
    instance = *this;
    object().KeepAcrossScenes();
    loadingpanel_ = object().children()[0];
}

Sequence SceneChangeManager::Load(std::string sceneName) {
    LoadingPanel(true);
    co_await CPanel::Settled();  // The panel covers the old scene before that goes.
    const auto progress = Scenes::LoadGradually(sceneName);
    while (!progress->isDone) {
        LoadingPanel(true);
        Log::Info("Loading {}: {}", sceneName, progress->fraction);
        co_await NextFrame();
    }
    LoadingPanel(false);
}

}  // namespace lark
