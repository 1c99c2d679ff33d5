/*
 * Registers the tutorial, conversation and cut-scene components so that scene files can name them.
 * The three calls take the tutorial's own components, then the conversation managers and their
 * data, then the small actions that a conversation can set off.
 */
#include "engine/scene/description.h"
#include "game/types/types.h"
#include "house/story/conversation_actions.h"
#include "house/story/conversation_manager.h"
#include "house/story/conversation_ui_manager.h"
#include "house/story/cut_scene_manager.h"
#include "house/story/level_cue.h"
#include "house/story/new_conversation_manager.h"
#include "house/tutorial/button_to_ft_step.h"
#include "house/tutorial/tutorial_helpers.h"
#include "house/tutorial/tutorial_overlay.h"
#include "house/tutorial/ui_first_time_manager.h"

namespace lark {

void RegisterStoryTypes() {
    using namespace UIScripts::FTUE;
    // UIFirstTimeManager lives in UIScripts::FTUE, which the directive above opens; WireStory
    // spells the same type in full.
    RegisterTypes<UIFirstTimeManager, TutorialOverlay, ButtonToFTStep, Ref, HighlightReplicate, FTUIDestroy, FTUIHelper,
                  TutorialConversation>();
    RegisterTypes<ConversationDatabase, CharacterAssetsList, CharacterPoseUI, ConversationUIManager,
                  ConversationManager, NewConversationManager, LevelCue, CutSceneManager>();
    RegisterTypes<CompleteTutorialConversation, ShowConversationCanvas, HideConversationCanvas, ShowArrowCanvas,
                  HideArrowCanvas, SetArrowPosition, DisableAllItemsExceptSofa, EnableAllItems, EnableTutorialPart,
                  FinishHouseOneInPrefs>();
}

}  // namespace lark
