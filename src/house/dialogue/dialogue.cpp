/*
 * Reads a level's script into a list of actions and runs them in order. Setup parses the script
 * and subscribes Show to the level's creation; Showing then gives every action the start call,
 * runs each step's Logic to its end, and closes with CompleteActions and Kill. A dialogue killed
 * or destroyed earlier goes through Abandon, so the actions get their closing call on that path
 * too.
 */
#include "house/dialogue/dialogue.h"

#include "app/project.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/level/level_xml.h"
#include "match3/session/view/game_camera.h"

namespace lark::dialogue {

LevelParameter& Dialogue::GetActionParameter(LevelExtensionInfo& info) {
    return info.levelParameters["actions"];
}

Dialogue::Actions Dialogue::GetActionList(LevelExtensionInfo& info) {
    const std::string& script = GetActionParameter(info).Text;
    pugi::xml_document document;
    if (!document.load_string(script.c_str())) return {};

    Actions list;
    for (const pugi::xml_node element : document.document_element().children()) {
        if (element.type() != pugi::node_element) continue;
        if (auto action = ActionInfo::Parse(element)) list.push_back(std::move(action));
    }
    return list;
}

/// The builder hands the dialogue its own `info`, to which a missing script is added.
void Dialogue::Setup(const LevelExtensionInfo& /*info*/) {
    animator = Require<ContentAnimator>();
    actions = GetActionList(info);
    canvas = object().GetInChildren<Canvas>();
    canvas->SetCamera(GameCamera::camera);
    canvas->object().SetActive(false);
    for (const auto& action : actions) action->OnDialogueCreated();
    Project::onLevelCreate.Add(*this, &Dialogue::Show);
}

void Dialogue::Show() {
    StartSequence(Showing());
}

Sequence Dialogue::Showing() {
    forbidsSaving_ = true;
    SessionInfo::current->settings.allowsToSave = false;
    co_await animator->PlayAndWait("Show");

    // Must come before the start calls, in which the portraits and the bubble are put on
    // `dialogue->canvas`.
    for (const auto& action : actions) action->dialogue = *this;
    for (const auto& action : actions) action->OnDialogueStart();
    for (const auto& step : actions) {
        for (const auto& action : actions) action->OnActionStart(*step);
        co_await step->Logic();
        for (const auto& action : actions) action->OnActionComplete(*step);
    }
    CompleteActions();

    co_await animator->PlayAndWait("Hide");
    Kill();
}

void Dialogue::CompleteActions() {
    // Emptying the list first makes the closing call happen once, though Kill leads here again. If
    // the dialogue dies before Show, the call comes without OnDialogueStart, and actions must cope
    // with that.
    for (const auto& action : std::exchange(actions, {})) action->OnDialogueComplete();
}

void Dialogue::Abandon() {
    CompleteActions();
    // The flag lets saving back on just once, and just for a dialogue that had forbidden it.
    if (std::exchange(forbidsSaving_, false)) SessionInfo::current->settings.allowsToSave = true;
}

}  // namespace lark::dialogue
