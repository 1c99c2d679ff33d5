/*
 * Going off means hitting the bomb's own cell; without a cell nothing happens.
 */
#include "match3/pieces/bombs/bomb.h"

#include "match3/session/board/slot.h"

namespace lark {

void Bomb::Explode() {
    if (slot) slot->HitAndScore();
}

}  // namespace lark
