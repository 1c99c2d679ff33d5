/*
 * Compares levels once, at scene start, and for equality: a player at 6 does not set off a cue for
 * 5.
 */
#include "house/story/level_cue.h"

#include "engine/scene/description.h"
#include "profile/current_user.h"

namespace lark {

void LevelCue::Describe(Description<LevelCue>& type) {
    type.Field("level", &LevelCue::level).Field("onArrival", &LevelCue::onArrival);
}

void LevelCue::OnStart() {
    if (CurrentUser::main().currentLevel == level) onArrival.Invoke();
}

}  // namespace lark
