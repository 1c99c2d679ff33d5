#pragma once

#include "engine/scene/component.h"

namespace lark {

/// The service that buttons call to go to another scene through the fade screen.
class GameManager final : public Component {
public:
    static void Describe(Description<GameManager>& type);

    void OnClick(int sceneIndex);
    void LoadGamePlayLevel();
    static int GetSelectedRoom();

    /// True while a house selection is open: the design popup, or the season's gift until its popup is closed.
    static inline bool onSelection = false;

    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace lark
