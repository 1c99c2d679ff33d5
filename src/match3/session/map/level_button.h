#pragma once

#include "engine/scene/component.h"

namespace lark {

class ScoreStarFromMemory;
class Text;

/// A level on the map.
class LevelButton final : public Component {
public:
    static void Describe(Description<LevelButton>& type);

    static bool IsLocked(int level);
    static bool IsItCurrentLevel(int level);

    void Initialize(int number);
    /// Opens the level's popup.
    void OnClick() const;

    int level = 0;
    Handle<ScoreStarFromMemory> stars;  ///< None on a level that was never won.
    Handle<Text> levelNumber;
};

}  // namespace lark
