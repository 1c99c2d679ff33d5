#pragma once

#include "core/main_instance.h"
#include "match3/session/level/level_design.h"

namespace lark {

/// The list of the game's levels, and the choice of the one to play.
class LevelAssistant final : public MainInstance<LevelAssistant> {
public:
    /// Among the resources.
    static constexpr std::string_view kFolder = "Levels";

    /// Shows the level's popup, or the page that says why it can't be played.
    static void SelectDesign(int levelNumber);

    /// Starts a level without its popup.
    static void TestLevel(int number);
    /// Lets the computer play the next level that starts.
    static void RunAI();

    /// Null when there is no such level. It may be only preloaded.
    std::shared_ptr<LevelDesign> GetDesign(int levelNumber) const;
    /// The same, read in full. A text that can't be read or played is logged and gives null.
    std::shared_ptr<LevelDesign> LoadDesign(int levelNumber);
    void UpdateNumbers();

    /// Level 1 comes first. Empty for the scene's first frames.
    std::vector<std::shared_ptr<LevelDesign>> designs;

private:
    void OnCreate() override;

    Sequence LoadLevels();
};

}  // namespace lark
