#pragma once

#include "tool/play/autoplayer.h"

namespace lark::tool {

bool IsDialogueRunning();

/// Gets through the level's dialogue, if it has one, with a real pointer: taps its lines away and makes the moves that
/// it holds the player to. Where it waits for a move of the player's own, `player` makes one.
Sequence FollowDialogue(std::shared_ptr<const Autoplayer> player, AIPlayer::Selector selector);

}  // namespace lark::tool
