#pragma once

#include "engine/scene/component.h"

/// What a house offers the player when it opens: to rate the game, to sign in or buy a pack, and two tutorials.
namespace lark::house_offers {

/// The delayed ones end with `owner`.
void Make(Component& owner);

}  // namespace lark::house_offers
