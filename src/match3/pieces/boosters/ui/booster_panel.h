#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace lark {

class BoosterButton;
class IBooster;

/// Whenever it is enabled, fills itself with a button for each booster of one kind that suits the level.
class BoosterPanel final : public Component {
public:
    enum class Type { SingleUse, MultipleUse };

    static void Describe(Description<BoosterPanel>& description);

    /// Whether a booster suits the rule and the goals of the running session.
    static bool Validate(const IBooster& prefab);

    /// A template.
    Handle<BoosterButton> button;
    Type type = Type::SingleUse;
    /// Boosters that have a button elsewhere.
    std::vector<Handle<IBooster>> except;
    /// Its buttons are in place already: those of the menu or the tray, or those it has made once.
    bool IsLevelSelect = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    /// Shows again, at a level with no dialogue, what a dialogue hid.
    void ShowAgain();
    Object* FirstOfParent() const;
    /// Hides the panel, with the first of its parent's children, on a level that has a dialogue; elsewhere keeps
    /// the buttons it has.
    void Delay();

    /// The boosters of its kind that suit the running session, by name.
    std::vector<Handle<IBooster>> Suiting() const;
    void Rebuild();

    /// Those it has made buttons for, once it has.
    std::optional<std::vector<Handle<IBooster>>> built_;
    /// While a dialogue has it hidden: whether its buttons were in place before.
    std::optional<bool> hiddenWith_;
    /// The level that its dialogue hid it for.
    int hiddenFor_ = 0;
};

}  // namespace lark
