/*
 * Registers the special chips, goals and board extensions of the match-3 game, and the reactions
 * that go with some of them. Components go through RegisterTypes and reactions through
 * Reaction::Register, so a new special piece may need an entry in both.
 */
#include "engine/scene/description.h"
#include "game/types/types.h"
#include "match3/pieces/chips/dynamite.h"
#include "match3/pieces/chips/ingredient_chip.h"
#include "match3/pieces/chips/lava_chip.h"
#include "match3/pieces/chips/life_buoy_chip.h"
#include "match3/pieces/chips/paint_bucket.h"
#include "match3/pieces/modifiers/teleport.h"
#include "match3/session/extensions/anti_gravitation.h"
#include "match3/session/extensions/wall.h"
#include "match3/session/goals/flood_goal.h"
#include "match3/session/goals/ingredients_goal.h"
#include "match3/session/view/curtain.h"
#include "match3/session/view/deep_level_edges.h"

namespace lark {

void RegisterSpecialTypes() {
    RegisterTypes<Dynamite, IngredientChip, LavaChip, LifeBuoyChip, PaintBucket, StoneChip>();
    RegisterTypes<FloodGoal, IngredientBig, IngredientsGoal>();
    RegisterTypes<AntiGravitation, Curtain, DeepLevelEdges, Teleport, Wall>();

    // A reaction belongs in this list and not in the ones above, which take components.
    Reaction::Register<IngredientReaction, LavaChipReaction, SodaGoalReaction, PaintBucketReaction, DynamiteReaction>();
}

}  // namespace lark
