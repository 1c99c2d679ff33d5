/*
 * Both components start the selected level through the same `StartSession` call, one on a click
 * and the other as soon as it is enabled.
 */
#include "match3/session/flow/start_level_button.h"

#include "engine/scene/description.h"
#include "match3/session/flow/session_assistant.h"
#include "platform/log.h"

namespace lark {

void StartLevelButton::Describe(Description<StartLevelButton>& type) {
    type.Action("OnClick", &StartLevelButton::OnClick);
}

void StartLevelButton::OnClick() {
    // A click while `uiAnimation` is above zero is dropped, not queued.
    if (CPanel::uiAnimation <= 0) SessionAssistant::main->StartSession();
}

void StartLevelEnable::OnEnable() {
    Log::Info("Starting the selected level");
    SessionAssistant::main->StartSession();
}

}  // namespace lark
