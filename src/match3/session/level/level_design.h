#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

#include "core/area.h"
#include "match3/session/level/level_extension.h"
#include "match3/session/level/slot_settings.h"

namespace lark {

class CompleteBonus;
class ILevelGoal;
class LevelRule;

enum class StarType { None, First, Second, Third };

/// Says why a level can't be read, checked or built, and where: the line of its file, when known, and the file, when
/// the one who throws knows it. Its text reads "FILE:LINE: REASON", "line LINE: REASON" or "REASON".
class LevelError : public std::runtime_error {
public:
    explicit LevelError(const std::string& reason, int line = 0, std::string file = {});

    const std::string& reason() const { return reason_; }
    int line() const { return line_; }
    const std::string& file() const { return file_; }
    /// The same, found on that line unless it knows its own, and in that file unless it knows its own.
    LevelError At(int line, std::string_view file = {}) const;
    /// "line LINE: REASON", or the reason alone: for a message that names the file already.
    std::string AtLine() const;

private:
    std::string reason_;
    int line_;
    std::string file_;
};

struct LevelGoalInfo {
    static LevelGoalInfo Deserialize(pugi::xml_node element);
    void Serialize(pugi::xml_node element) const;
    /// Field by field, so the copy shares the parameter list.
    LevelGoalInfo Clone() const { return *this; }

    LevelParameter& operator[](std::string_view name) { return (*parameters)[name]; }
    const LevelParameter& operator[](std::string_view name) const { return std::as_const(*parameters)[name]; }
    bool HasParameter(std::string_view name) const { return parameters->Has(name); }

    Handle<ILevelGoal> prefab;
    std::shared_ptr<LevelParameters> parameters = std::make_shared<LevelParameters>();
    std::string name;  ///< As the file gives it, for messages.
    int line = 0;      ///< Of the file, for messages.
};

/// A level as its file tells it; docs/levels.md has the form. A template that the registry lacks is left empty.
struct LevelDesign {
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
    std::string ToString() const { return "LevelDesign"; }

    int width() const { return fieldSize.x; }
    int height() const { return fieldSize.y; }
    void width(int value) { fieldSize.x = value; }
    void height(int value) { fieldSize.y = value; }
    /// The window that is in play, before a deep level scrolls.
    lark::area activeArea() const { return {{0, 0}, fieldSize}; }
    lark::area area() const { return {{0, 0}, {width(), deep ? deepHeight : height()}}; }

    /// A missing one is made and added.
    LevelParameter& operator[](std::string_view name) { return (*parameters)[name]; }
    const LevelParameter& operator[](std::string_view name) const { return std::as_const(*parameters)[name]; }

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
    /// The colours shown when they are not shuffled. A session's copy shares it, and the colours chosen for its open
    /// places, with the loaded level.
    std::shared_ptr<std::vector<ItemColor>> mask = std::make_shared<std::vector<ItemColor>>();

    int firstStarScore = 100;
    int secondStarScore = 200;
    int thirdStarScore = 300;

    std::vector<LevelGoalInfo> goals;
    std::vector<ILevelExtension::LevelExtensionInfo> extensions;
    std::vector<SlotSettings> slots;
    std::shared_ptr<std::vector<BigObjectSettings>> bigObjects = std::make_shared<std::vector<BigObjectSettings>>();
    std::shared_ptr<LevelParameters> parameters = std::make_shared<LevelParameters>();

    std::string path;      ///< The designer's own note.
    std::string file;      ///< Where the text came from, for messages.
    int line = 0;          ///< Of its root element, for messages.
    std::string typeName;  ///< Of its rule, as the file gives it, for messages.
    /// Of each attribute of its root element, for messages.
    std::map<std::string, int, std::less<>> attributeLines;
    /// The line of an attribute of the root element, or else of the element.
    int LineOf(std::string_view attribute) const;
    struct UnknownName {
        std::string name;
        int line = 0;
    };
    /// The templates that the text names as its rule, bonus, goals or extensions and that the registry lacks.
    std::vector<UnknownName> unknownNames;
    std::optional<std::string> raw;
};

}  // namespace lark
