#pragma once

#include "match3/session/map/i_map_button.h"

namespace lark {

class ScoreStarFromMemory;
class Text;

/// A level on the map.
class LevelButton final : public IMapButton {
public:
    static void Describe(Description<LevelButton>& type);

    static bool IsLocked(int level);
    static bool IsItCurrentLevel(int level);

    /// Shows `level` and its stars.
    void Initialize();
    /// Opens the level's popup.
    void OnClick() override;

    int level = 0;
    Handle<ScoreStarFromMemory> stars;  ///< None on a level that was never won.
    Handle<Text> levelNumber;
};

}  // namespace lark
