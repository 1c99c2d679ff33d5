/*
 * Registers the application's own components: animators, debug tools, labels, pages, the project,
 * scene control and sound. The batches follow the folders of the includes, which is the quickest
 * way to find where a type belongs. Nothing is created here; the function only makes types known.
 */
#include "app/animators/basic_tween.h"
#include "app/animators/linear_animatior.h"
#include "app/animators/parallax.h"
#include "app/animators/set_sprite_color.h"
#include "app/animators/small_animators.h"
#include "app/animators/sprite_components.h"
#include "app/debug/debug_buttons.h"
#include "app/debug/debug_panel.h"
#include "app/labels/item_counter.h"
#include "app/labels/item_mask.h"
#include "app/labels/quorv_label.h"
#include "app/pages/back_buttons.h"
#include "app/pages/c_panel.h"
#include "app/pages/language_selector.h"
#include "app/pages/main_ui_manager.h"
#include "app/pages/question.h"
#include "app/pages/service_assistant.h"
#include "app/pages/ui_assistant.h"
#include "app/project.h"
#include "app/scenes/game_manager.h"
#include "app/scenes/game_master_controller.h"
#include "app/scenes/scene_buttons.h"
#include "app/scenes/scene_change_manager.h"
#include "app/scenes/screen_fader.h"
#include "app/sound/audio_assistant.h"
#include "app/sound/content_sound.h"
#include "app/sound/sound_controls.h"
#include "app/sound/vibration.h"
#include "engine/scene/description.h"
#include "game/types/types.h"

namespace lark {

void RegisterAppTypes() {
    // Fifteen types come from six animator headers, so several headers bring more than one. Search
    // for the class and not for a file of the same name.
    RegisterTypes<AutoDisabler, BasicTween, LinearAnimatior, MatchRectTransform, OnEnableMove, ParallaxAnimator,
                  ParallaxTweenAnimator, ScaleAnimation, SetRandomSprite, SetSortingLayer, SetSpriteColor,
                  SpriteStretch, SpriteToUI, UIAnimationIssue, Utilities>();
    // No build check surrounds the debug components, so this function registers them in every
    // build, and a scene that holds them can be loaded in each.
    RegisterTypes<AddCoins, AddInfiniteLives, AddSpins, AddStars, DebugPanel, DebugPanelManager, DeletePrefsButton,
                  LevelSetter, RemoveLives, RestockAllPowerups, UserTasksTesting>();
    RegisterTypes<ItemCounter, ItemMask, QuorvLabel>();
    // Pages and the buttons that move between them share a batch, so a new page's button goes here
    // and not with the scene buttons below.
    RegisterTypes<AndroidBackButton, CPanel, GameBackButton, LanguageSelector, MainUIButton, MainUIManager, Question,
                  ServiceAssistant, UIAssistant>();
    RegisterTypes<Project>();
    RegisterTypes<GameManager, GameMasterController, GotoSceneButtonController, LoadGameScene, PlayButton,
                  PlayButtonReferences, PlayButtonLevelText, SceneChangeManager, ScreenFader>();
    // The sound batch also holds the vibration components and the controls that show or change
    // sound settings, as their headers share the folder.
    RegisterTypes<AudioAssistant, AudioManager, ButtonSound, ContentSound, ContentVibration, MusicToggle,
                  MusicVolumeGet, SFXToggle, SliderValueFromMemory, Vibration>();
}

}  // namespace lark
