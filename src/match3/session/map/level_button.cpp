/*
 * Shows one level's number and stars on the map and passes a tap on to the level assistant.
 * Whoever makes the button sets level before calling Initialize.
 */
#include "match3/session/map/level_button.h"

#include "engine/scene/description.h"
#include "engine/ui/text.h"
#include "match3/session/flow/level_assistant.h"
#include "match3/session/map/score_star_from_memory.h"
#include "profile/current_user.h"

namespace lark {
namespace {

bool IsWon(int level) {
    return CurrentUser::main().GetScore(level) > 0;
}

}  // namespace

void LevelButton::Describe(Description<LevelButton>& type) {
    type.Field("stars", &LevelButton::stars)
        .Field("levelNumber", &LevelButton::levelNumber)
        .Action("OnClick", &LevelButton::OnClick);
}

bool LevelButton::IsLocked(int level) {
    // Looks at the previous level alone: 5 is open once 4 is won, even if 3 is not.
    return level > 1 && !IsWon(level - 1);
}

bool LevelButton::IsItCurrentLevel(int level) {
    // Several levels can qualify: with 1 and 3 won, both 2 and 4 do.
    return !IsWon(level) && !IsLocked(level);
}

void LevelButton::Initialize() {
    levelNumber->text = std::to_string(level);
    if (!stars) return;
    stars->level = level;
    stars->Resresh();
    stars->object().SetActive(true);
}

void LevelButton::OnClick() {
    LevelAssistant::SelectDesign(level);
}

}  // namespace lark
