#pragma once

#include <string>

#include "engine/scene/component.h"

namespace lark {

/// Loads scenes by name behind a loading panel, which is its first child. It outlives scenes.
class SceneChangeManager final : public Component {
public:
    static void Describe(Description<SceneChangeManager>& type);

    void ChangeScene(std::string_view sceneName);
    void LoadingPanel(bool shown);
    static void OnButtonShowNativeWindow(const std::string& title, const std::string& content);

    static inline Handle<SceneChangeManager> instance;

    void OnCreate() override;

private:
    Sequence Load(std::string sceneName);

    Handle<Object> loadingpanel;
};

}  // namespace lark
