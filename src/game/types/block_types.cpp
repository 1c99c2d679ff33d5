/*
 * Registers the blockers, modifiers and their goal as components, then the reactions that go with
 * some of them. The two go through separate registries, so a new piece that brings a reaction
 * needs an entry in both.
 */
#include "engine/scene/description.h"
#include "game/types/types.h"
#include "match3/pieces/blocks/color_palette_blocker.h"
#include "match3/pieces/blocks/gift_box_blocker.h"
#include "match3/pieces/blocks/ice.h"
#include "match3/pieces/blocks/layer_object_block.h"
#include "match3/pieces/blocks/safe_box_blocker.h"
#include "match3/pieces/blocks/shell.h"
#include "match3/pieces/blocks/undead_blocker.h"
#include "match3/pieces/chips/pearl.h"
#include "match3/pieces/modifiers/dirt.h"
#include "match3/pieces/modifiers/floor_cover.h"
#include "match3/pieces/modifiers/gummy_bear.h"
#include "match3/pieces/modifiers/ingredient_holder.h"
#include "match3/pieces/modifiers/water.h"
#include "match3/session/goals/gummy_bear_goal.h"

namespace lark {

void RegisterBlockTypes() {
    RegisterTypes<BubbleBlock, GellyBlocker, GiftBoxBlocker, Ice, LampBlock, LockBlock, MetalBox, Sandwich,
                  UndeadBlocker>();
    RegisterTypes<ColorPaletteBlocker, Pearl, SafeBoxBlocker, Shell>();
    RegisterTypes<Carpet, Dirt, Glass, GummyBear, IngredientHolder, Water>();
    // The goal lives with the session's goals but is registered here, beside the piece it counts
    // on.
    RegisterTypes<GummyBearGoal>();

    // Reactions are not components and so cannot join the lists above. One that is nested in its
    // piece is named through it, as with GellyBlocker.
    Reaction::Register<WaterReaction, CarpetReaction, GellyBlocker::GellyBlockerReaction, IceReaction>();
}

}  // namespace lark
