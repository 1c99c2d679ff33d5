#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace lark {

class ClipPlayer;
class GameBackButton;
class ItemClick;
class ItemHandler;
class ItemPopUp;
class Text;
class UIAssistant;

/// A component that shows who is signed in.
class IProfilePicture {
public:
    virtual ~IProfilePicture() = default;

    virtual void SetProfile(std::string_view name, Sprite picture) = 0;
    virtual void ResetProfile() = 0;
};

/// Runs a house's screen: the header, the play and tasks buttons, the design popup and the back key.
class UIManager : public Component {
public:
    static void Describe(Description<UIManager>& type);

    void UpdateStars();
    void UpdateCoins();
    void UpdateLifes();
    /// Looks up no label that is not bound yet.
    void UpdateAllHeaderCurrencies();

    /// The tasks button and the play button.
    void ActivatePlayUI();
    void DeactivatePlayUI();
    void DeactivateTaskButton();
    /// It takes taps only after a second, so that the last tap of a conversation does not start a level.
    void ActivatePlayButton();
    void DeactivatePlayButton();

    /// The popup that says that there are too few stars.
    void ActivateEnoughCoinsPopUp();
    /// Leaves `dialogueOpen` to the task window behind it.
    void DeactivateEnoughCoinsPopUp();
    void ActivateGameplayCanvas();
    void DeactivateGameplayCanvas();
    void ActivateSpinTheWheelCanvas();
    void DeactivateSpinTheWheelCanvas();
    void SetDialogueOpen(bool state) { dialogueOpen = state; }
    /// A question answered over a page leaves `dialogueOpen` set on the page's account, and pages know nothing of it:
    /// it is cleared as the last one closes, or the house would stay frozen.
    void SetCoveredByPage(bool covered) { dialogueOpen = isCoveredByPage_ = covered; }
    void PlayButtonSound() {}

    // What the buttons of the offers' pages do to put an offer off, counted from the stored level.
    void ExtendRateUsLevel();
    void ExtendFacebookLevel();
    void RateUsNever();

    void EnableProfilePic(std::string_view name, Sprite picture);
    void DisableProfilePic();

    void ActivateItemSelectPopUp(ItemHandler& item, bool tryingPurchase);
    void DeactivateItemSelectPopUp();
    bool IsChoosingDesign() const;

    /// -1 when no item has that name.
    int GetInteractionObjectIndexByName(std::string_view name) const;
    void TurnOffAllButOneInteractionObjects(int index);
    void TurnOnAllInteractionObjects();
    /// Deactivates the items' objects.
    void TurnOffAllInteractionObjects();
    void ShowTutorialPart2() { shouldShowTutorialPart2 = true; }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// A window or a conversation covers the house, so the camera and the back key leave it alone.
    static inline bool dialogueOpen = false;

    Handle<ItemPopUp> itemSelectPopUp;
    Handle<ClipPlayer> itemSelectPopUpAnim;
    Handle<Object> gameplayCanvas;
    Handle<Object> spinTheWheelCanvas;
    Handle<Object> tasksButton;
    Handle<Object> playButton;
    /// The not-enough-stars popup.
    Handle<Object> notEnoughCoins;
    Handle<Text> starsText;
    Handle<Text> lifesText;
    Handle<Text> coinsText;
    /// Holds an `IProfilePicture`.
    Handle<Object> fbElements;
    Handle<UIAssistant> uiAssistant;
    /// The friends list, beside which its entries are made.
    Handle<Object> friendsManager;
    /// Activated anew at every purchase: it flies a star to `currentSelectedItem`.
    Handle<Object> StarAnimObject;
    Handle<Object> currentSelectedItem;
    std::vector<Handle<ItemClick>> interactonObjects;
    bool shouldShowTutorialPart2 = false;

private:
    Sequence SlidePopUpAway();
    void PutPopUpAway();

    Running closing_;
    Running playButtonDelay_;
    Handle<GameBackButton> backKey_;
    bool isCoveredByPage_ = false;
};

}  // namespace lark
