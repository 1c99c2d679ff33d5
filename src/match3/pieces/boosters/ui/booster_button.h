#pragma once

#include "core/localization_assistant.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/port.h"
#include "engine/scene/scene_link.h"
#include "engine/ui/pointer_listener.h"

namespace lark {

class AnalyticsManager;
class BoosterMenu;
class Button;
class IBooster;
class Image;
class StoreUIManager;
class Text;

/// A booster's medallion with its count. In the tray a tap uses the booster and in the menu it ticks it; a long
/// press tells what it does. One with none left leads to the store.
class BoosterButton final : public Component, public PressListener {
public:
    static void Describe(Description<BoosterButton>& type);

    void SetPrefab(IBooster& booster);
    void Refresh();

    /// A tap in the tray, before the booster is used: the checks, the report, and the store for one that has run out.
    void OnClick();
    using PressListener::OnClick;
    /// A tap in the tray: uses the booster.
    void NewSelectBooster();
    /// A tap in the menu, given the button's check mark. The scene names the mark among the button's children.
    void SetActiveInGame(Object* checkMark);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Handle<IBooster> prefab;
    Handle<Image> icon;
    Handle<Text> title;
    Handle<Text> description;
    /// Shown after a long press. A `SpeechTip` on it shows it its own way, and hides it.
    Handle<Object> DescriptionPanel;

    // One of these two shows. The count's badge is its parent.
    Handle<Text> counter;
    Handle<Object> nullCounter;

    /// The store's tabs, refreshed and turned to `storeUIpanel` after a tap with none left. May be left out.
    SceneLink<StoreUIManager> storeUIManager;
    int storeUIpanel = -1;
    /// The pointer is down on it.
    bool isPressed = false;

    /// Its place among its siblings, for those that act at once. The one at 1 is the tray's surprise, which trades
    /// one surprise for the booster of a sibling, drawn by lot.
    int indexnumber = -1;
    /// It belongs to the menu: its tap only ticks it.
    bool IsLevelSelect = false;
    // The surprise's prize: a picture of each outcome, springing out of the button and flying to `Referece`.
    std::vector<Sprite> SurpriseSprites;
    /// A template.
    Handle<Image> RewardPrefab;
    Handle<Object> Referece;

    // Only in the menu.
    Handle<BoosterMenu> boosterMenu;
    int boosterMenuID = -1;

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void OnStart() override;
    void OnDisable() override;
    /// Opens the store for a booster that has run out.
    void OpenStore();

    Sequence ClickTimer();
    Sequence RewardCoroutine(int outcome);
    bool IsSurprise() const;
    /// How many it has to spend: surprises for the tray's surprise.
    int Count() const;
    /// Draws the surprise's prize, and answers the booster of the sibling at the prize's place, if one stands there.
    Handle<IBooster> OpenSurprise();
    /// A prize with no sibling to run it stays with the player, as an item: the tap has traded a surprise for it.
    void KeepPrize();

    Handle<Button> button;
    /// The reporter of the taps in the tray, taken when the button is created.
    Handle<AnalyticsManager> analytics;
    Running clickTimer_;
    bool wasLongPress_ = false;
    /// The tap being handled has started the booster.
    bool isUsed_ = false;
    /// The tap being handled has traded a surprise for a prize that nothing runs.
    bool isTraded_ = false;
    /// The surprise's prizes in flight.
    std::vector<Handle<Object>> rewards_;
};

}  // namespace lark
