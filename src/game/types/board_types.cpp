/*
 * Registers what a board is made of: slots and their renderers, the match rules, chips, bombs,
 * mixes, effects and visuals, and one reaction. Types are listed one by one, including those that
 * look like variants of each other, such as SlotGenerator and SlotGeneratorExtended. The reaction
 * goes to its own registry at the end.
 */
#include "engine/scene/description.h"
#include "game/types/types.h"
#include "match3/pieces/bombs/cross_bomb.h"
#include "match3/pieces/bombs/node_bomb.h"
#include "match3/pieces/bombs/rocket_chip.h"
#include "match3/pieces/bombs/simple_bomb.h"
#include "match3/pieces/chips/simple_chip.h"
#include "match3/pieces/effects/collection_effect.h"
#include "match3/pieces/effects/line_explosion_effect.h"
#include "match3/pieces/effects/rocket_effect.h"
#include "match3/pieces/effects/score_effect.h"
#include "match3/pieces/mixes/big_explosion_mix.h"
#include "match3/pieces/mixes/cross_explosion_mix.h"
#include "match3/pieces/mixes/mixable_chip_mix.h"
#include "match3/pieces/visuals/colored_background.h"
#include "match3/pieces/visuals/small_visuals.h"
#include "match3/pieces/visuals/sprite_helper.h"
#include "match3/session/board/border_renderer.h"
#include "match3/session/board/field_assistant.h"
#include "match3/session/board/slot_generator.h"
#include "match3/session/board/slot_generator_extended.h"
#include "match3/session/board/slot_renderer.h"
#include "match3/session/rules/match_chain_rule.h"
#include "match3/session/rules/match_click_rule.h"
#include "match3/session/rules/match_three_swap_rule.h"
#include "match3/session/view/line.h"

namespace lark {

void RegisterBoardTypes() {
    // Slot has no header of its own name among the includes; it comes in through another one, so
    // take care when trimming them.
    RegisterTypes<BorderRenderer, FieldAssistant, Slot, SlotGenerator, SlotGeneratorExtended, SlotRenderer>();
    // The three ways of matching are registered together, whichever of them a level uses, so a
    // scene can name any of the three.
    RegisterTypes<MatchChainRule, MatchClickRule, MatchThreeSwapRule>();
    RegisterTypes<Line, SpriteHelper>();

    RegisterTypes<SimpleChip>();
    // The plain chip stands apart from the bombs, and the bombs from the mixes below, which keeps
    // each list short enough to check against its folder.
    RegisterTypes<ColoredNodeBomb, CrossBomb, CrossGrayBomb, GrayBomb, NodeBomb, NodeGrayBomb, RocketChip,
                  SimpleBomb>();
    RegisterTypes<BigExplosionMix, CrossExplosionMix, IMixableChipMix>();
    // AnimationEffect, NodeEffect and ParticleEffect also lack a header of their own name above,
    // unlike the other four effects.
    RegisterTypes<AnimationEffect, CollectionEffect, LineExplosionEffect, NodeEffect, ParticleEffect, RocketEffect,
                  ScoreEffect>();
    RegisterTypes<AnimationSpeed, ChipAnimationEvent, ColoredBackground, ContentAnimator, HSVSprite, RandomTransform>();

    // The stack cleaner is nested in RocketChip but is a reaction, so registering the chip as a
    // component does not cover it.
    Reaction::Register<RocketChip::RocketChipStackCleaner>();
}

}  // namespace lark
