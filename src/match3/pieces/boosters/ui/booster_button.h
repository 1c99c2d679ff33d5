#pragma once

#include "core/localization_assistant.h"
#include "engine/scene/binding.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_listener.h"

namespace lark {

class BoosterMenu;
class IBooster;
class Image;
class SpeechTip;
class Text;

/// A booster's medallion, with its count or its lock. In the tray a tap uses the booster and in the menu it ticks
/// it; a long press tells what it does.
class BoosterButton final : public Component, public PressListener, public ILocalized {
public:
    static void Describe(Description<BoosterButton>& type);

    void SetPrefab(IBooster& booster);
    void Refresh();

    /// A tap in the tray.
    void NewSelectBooster();
    /// A tap in the menu.
    void SetActiveInGame();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    std::vector<std::string> RequriedLocalizationKeys() const override;

    Handle<IBooster> prefab;
    Handle<Image> icon;
    Handle<Text> title;
    Handle<Text> description;
    Handle<SpeechTip> DescriptionPanel;
    /// May be left out.
    Handle<Text> caption;

    // One of these three shows. The count's badge is its parent.
    Handle<Text> counter;
    Handle<Object> nullCounter;
    Handle<Object> padlock;

    /// After it has opened the store, to choose a tab there.
    SceneEvent<> onEmpty;

    // Only in the menu.
    Handle<BoosterMenu> boosterMenu;
    int boosterMenuID = -1;
    Handle<Object> checkMark;
    /// It has been ticked or unticked.
    SceneEvent<> onToggle;

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }

    Sequence ClickTimer();
    /// False for the end of a long press, and for a lock, which only explains itself.
    bool AcceptTap();
    /// Leads to the store if there is none.
    bool HasItem();

    Running clickTimer_;
    bool wasLongPress_ = false;
};

}  // namespace lark
