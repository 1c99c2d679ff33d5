/*
 * Answers questions about the current level straight from `SessionInfo::current` and the project
 * settings, keeping no state of its own.
 */
#include "match3/session/board/running_level.h"

#include "app/project.h"
#include "core/collections.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/flow/session_info.h"

namespace lark {

bool RunningLevel::IsPlaying() {
    return SessionInfo::current && SessionInfo::current->isPlaying && SessionInfo::current->rule;
}

// Checks nothing itself: call it only while `IsPlaying` holds, as `Mode` does.
LevelRule& RunningLevel::Rule() {
    return *SessionInfo::current->rule;
}

PlayingMode RunningLevel::Mode() {
    return IsPlaying() ? Rule().GetMode() : PlayingMode::NA;
}

ItemColor RunningLevel::RandomColor() {
    const ColorMask& mask = SessionInfo::current->colorMask;
    // An empty mask has nothing to draw from.
    if (mask.empty()) return ItemColor::Unknown;
    return Utils::GetRandom(mask).second;
}

float RunningLevel::SlotOffset() {
    return Project::main->slot_offset;
}

}  // namespace lark
