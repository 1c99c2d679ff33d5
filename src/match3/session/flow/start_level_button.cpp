#include "match3/session/flow/start_level_button.h"

#include "engine/scene/description.h"
#include "match3/session/flow/session_assistant.h"

namespace lark {

void StartLevelButton::Describe(Description<StartLevelButton>& type) {
    type.Action("OnClick", &StartLevelButton::OnClick);
}

void StartLevelButton::OnClick() {
    if (CPanel::uiAnimation == 0) SessionAssistant::main->StartSession();
}

}  // namespace lark
