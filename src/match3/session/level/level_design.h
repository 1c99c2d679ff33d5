#pragma once

#include <memory>
#include <stdexcept>

#include "core/area.h"
#include "match3/session/level/level_extension.h"
#include "match3/session/level/slot_settings.h"

namespace lark {

class CompleteBonus;
class ILevelGoal;
class LevelRule;

enum class StarType { None, First, Second, Third };

/// Says why a level text can't be read.
class LevelError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

struct LevelGoalInfo : Parameterized {
    static LevelGoalInfo Deserialize(pugi::xml_node element);
    void Serialize(pugi::xml_node element) const;

    Handle<ILevelGoal> prefab;
};

/// A level as its file tells it; docs/levels.md has the form. A template that the registry lacks is left empty.
struct LevelDesign : Parameterized {
    static constexpr int minSize = 4;
    static constexpr int maxSize = 12;
    static constexpr int maxDeepHeight = 50;

    /// The level that the next session plays.
    static inline std::shared_ptr<LevelDesign> selected;

    // The readers throw `LevelError`.

    static LevelDesign Parse(std::string_view text);
    static LevelDesign Deserialize(pugi::xml_node root);
    /// Reads only the number and the star scores, and keeps the text for `Load`.
    static LevelDesign Preload(std::string text);
    LevelDesign Load() const;
    bool IsLoaded() const { return !raw; }

    /// The level's text, with every cell written out.
    std::string Serialize(const char* rootName = "level") const;
    LevelDesign Clone() const;

    int width() const { return fieldSize.x; }
    int height() const { return fieldSize.y; }
    /// The window that is in play, before a deep level scrolls.
    lark::area activeArea() const { return {{0, 0}, fieldSize}; }
    lark::area area() const { return {{0, 0}, {width(), deep ? deepHeight : height()}}; }

    int ScoreFor(StarType star) const;
    int StarsFor(int score) const;

    Handle<LevelRule> type;
    Handle<CompleteBonus> bonus;
    std::string chipPhysic;
    int number = 0;
    int movesCount = 30;

    int2 fieldSize{5, 5};
    bool deep = false;
    int deepHeight = 12;

    int colorCount = 4;
    bool randomizeColors = true;
    std::vector<ItemColor> mask;  ///< The colours shown when they are not shuffled.

    int firstStarScore = 100;
    int secondStarScore = 200;
    int thirdStarScore = 300;

    std::vector<LevelGoalInfo> goals;
    std::vector<ILevelExtension::LevelExtensionInfo> extensions;
    std::vector<SlotSettings> slots;
    std::vector<BigObjectSettings> bigObjects;

    std::string path;  ///< The designer's own note.
    std::string file;  ///< Where the text came from, for messages.
    /// The templates that the text names as its rule, bonus, goals or extensions and that the registry lacks.
    std::vector<std::string> unknownNames;
    std::optional<std::string> raw;
};

}  // namespace lark
