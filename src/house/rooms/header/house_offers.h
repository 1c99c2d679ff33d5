#pragma once

#include "engine/scene/component.h"
#include "engine/sequence/sequence.h"

/// What a house offers the player when it opens: to rate the game, to sign in or buy a pack, and two tutorials.
namespace lark::house_offers {

/// The level-9 tutorial, as the header is created. Ends with `owner`.
void OfferOnBoarding(Component& owner);
/// The pages and the lives tutorial, as the house starts. The delayed ones end with `owner`.
void Make(Component& owner);
/// Rate us, then signing in or the pack. Both may be asked for at one start; one refused comes again at a later start.
/// Made by more than one part of a house, they go out once a start.
Sequence OfferPages();

}  // namespace lark::house_offers
