/*
 * Registers the types that run and show a match-3 session: flow, view, goals, bonuses, score
 * displays and the level map. Two AI players are entered first as inheritors of AIPlayer, and the
 * rest go through RegisterTypes for scene files to name. Some neighbours from the same folders,
 * such as FloodGoal and Curtain, are registered by RegisterSpecialTypes instead.
 */
#include "engine/scene/description.h"
#include "game/types/types.h"
#include "match3/session/bonuses/airstrike_bonus.h"
#include "match3/session/bonuses/auto_play_bonus.h"
#include "match3/session/bonuses/bombs_bonus.h"
#include "match3/session/flow/feedback.h"
#include "match3/session/flow/level_assistant.h"
#include "match3/session/flow/session_assistant.h"
#include "match3/session/flow/start_level_button.h"
#include "match3/session/goals/collection_goal.h"
#include "match3/session/goals/color_collection_goal.h"
#include "match3/session/goals/stars_goal.h"
#include "match3/session/goals/timer_goal.h"
#include "match3/session/hud/background_change.h"
#include "match3/session/hud/score_bar.h"
#include "match3/session/hud/score_stars.h"
#include "match3/session/hud/session_labels.h"
#include "match3/session/hud/target_counter.h"
#include "match3/session/hud/target_panel.h"
#include "match3/session/map/level_button.h"
#include "match3/session/map/level_map_assistant.h"
#include "match3/session/map/level_map_avatars.h"
#include "match3/session/map/level_map_displayer.h"
#include "match3/session/map/map_location.h"
#include "match3/session/map/score_star_from_memory.h"
#include "match3/session/players/match_click_ai_player.h"
#include "match3/session/players/match_three_swap_ai_player.h"
#include "match3/session/view/control_assistant.h"
#include "match3/session/view/field_area.h"
#include "match3/session/view/game_camera.h"
#include "match3/session/view/slot_highlight.h"

namespace lark {

void RegisterSessionTypes() {
    // An inheritor is registered against its base class and with its name written out. The name is
    // a string literal, so renaming the class leaves the string as it was and the compiler does
    // not notice.
    Utils::RegisterInheritor<AIPlayer, MatchClickAIPlayer>("MatchClickAIPlayer");
    Utils::RegisterInheritor<AIPlayer, MatchThreeSwapAIPlayer>("MatchThreeSwapAIPlayer");
    // WireSession reads the level numbers from LevelAssistant::main, so this type also feeds the
    // profile floor.
    RegisterTypes<LevelAssistant, SessionAssistant, StartLevelButton, StartLevelEnable, Feedback>();
    RegisterTypes<ControlAssistant, FieldArea, GameCamera, SlotHighlight>();
    // A goal type has to be listed in one of two places: FloodGoal and IngredientsGoal are in
    // special_types.cpp.
    RegisterTypes<CollectionGoal, ColorCollectionGoal, StarsGoal, TimerGoal>();
    RegisterTypes<AirstrikeBonus, AutoPlayBonus, BombsBonus>();
    RegisterTypes<TargetCounter, TargetCounterColor, TargetPanel, TargetPanelPreview>();
    RegisterTypes<ScoreBar, ScoreBarNotch, ScoreBarStar, ScoreCounter, ScoreStar, StarImageActivator>();
    RegisterTypes<LevelButton, LevelMapAssistant, LevelMapAvatars, LevelMapDisplayer, MapLocation,
                  ScoreStarFromMemory>();
    RegisterTypes<BackgroundChange, CoinsReward>();
}

}  // namespace lark
