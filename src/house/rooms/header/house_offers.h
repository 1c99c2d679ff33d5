#pragma once

#include "engine/scene/component.h"
#include "engine/sequence/sequence.h"

/// What a house offers the player when it opens: to rate the game, to sign in or buy a pack, and two tutorials.
namespace lark::house_offers {

/// The delayed ones end with `owner`. With `withPages` false the scene has given the pages and the lives tutorial to
/// its story, which shows them itself.
void Make(Component& owner, bool withPages = true);
/// Rate us, then signing in or the pack. Both may be asked for at one start; one refused comes again at a later start.
Sequence OfferPages();

}  // namespace lark::house_offers
