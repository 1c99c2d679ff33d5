#pragma once

#include <memory>

#include "app/pages/ui_assistant.h"
#include "core/main_instance.h"

namespace lark {

class IBlock;
class IChip;
class ISlotModifier;
class SessionInfo;
class LevelRule;
struct LevelDesign;

/// Starts, repeats and leaves levels. The level scene's buttons are bound to it.
class SessionAssistant final : public MainInstance<SessionAssistant> {
public:
    static void Describe(Description<SessionAssistant>& type);

    /// Takes away what is left of the last level and plays this one, which must be loaded.
    void StartSession(LevelDesign& design);
    /// Takes away what is left of the last level and plays `s`; without one, the selected level, as the level
    /// popup's start button asks.
    void StartSession(std::unique_ptr<SessionInfo> s);
    void StartSession();

    void Pause();
    void Continue();
    void RestartLevel();
    void PlayNextLevel();
    void Quit();
    void LoadDesignScene();
    void CloseGame();

    void ShowSkipbutton();
    void HideSkipButton();
    void SkipRewards();

    bool save_sessions = true;
    Handle<CPanel> skipButton;

    /// The player has asked to skip the end-of-level bonus.
    bool skipRewards = false;

    std::vector<Handle<IChip>> chipPrefabs;
    std::vector<Handle<IBlock>> blockPrefabs;
    std::vector<Handle<ISlotModifier>> modifierPrefabs;
    std::vector<Handle<LevelRule>> rules;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

    void Initialize();
    void OnShowPage(const UIAssistant::Page& page);
    /// A level whose goals are met has paid its coins, and is not thrown away. False for any other.
    bool SkipToWin();
    Sequence RestartRoutine(int level);
    Sequence PlayLevelRoutine(int level);

    bool loadingScene = false;
};

}  // namespace lark
