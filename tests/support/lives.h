#pragma once

#include "core/locator.h"
#include "economy/lives/lives_manager.h"

namespace lark {

/// Full lives, then lost down to `count` as at the end of lost levels, so that the countdown to the next one runs.
inline void LoseLivesDownTo(int count) {
    LivesManager& lives = *Locator::Get<LivesManager>();
    lives.FillLives();
    for (int left = lives.Lives(); left > count; --left) lives.ConsumeLife();
}

}  // namespace lark
