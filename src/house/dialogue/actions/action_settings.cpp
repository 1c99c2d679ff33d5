/*
 * Sets the session's booster and hint switches, and the static `KeyPath` from which ActionSay
 * builds its phrase keys. They change when the step runs, not when the dialogue starts, so the
 * action belongs before the lines that need it.
 */
#include "house/dialogue/actions/action_settings.h"

#include "engine/run_reset.h"
#include "house/dialogue/action_xml.h"
#include "match3/session/flow/session_info.h"

namespace lark::dialogue {
namespace {

// A run that ends in the middle of a dialogue would otherwise leave its path to the next.
const RunReset kForgetPath{[] { ActionSettings::KeyPath.clear(); }};

}  // namespace

void ActionSettings::Serialize(pugi::xml_node element) const {
    action_xml::Write(element, "mBooster", mBooster);
    action_xml::Write(element, "sBooster", sBooster);
    action_xml::Write(element, "rollback", rollback);
    action_xml::Write(element, "hints", hints);
    action_xml::Write(element, "keyPath", keyPath);
}

void ActionSettings::Deserialize(pugi::xml_node element) {
    action_xml::Read(element, "mBooster", mBooster);
    action_xml::Read(element, "sBooster", sBooster);
    action_xml::Read(element, "rollback", rollback);
    action_xml::Read(element, "hints", hints);
    action_xml::Read(element, "keyPath", keyPath);
}

Sequence ActionSettings::Logic() {
    Apply();
    co_return;
}

void ActionSettings::Apply() {
    SessionInfo::Settings& settings = SessionInfo::current->settings;
    settings.mBoostersEnable = mBooster;
    settings.sBoostersEnable = sBooster;
    settings.showHints = hints;
    KeyPath = keyPath;
}

void ActionSettings::OnDialogueComplete() {
    if (rollback) {
        SessionInfo::Settings& settings = SessionInfo::current->settings;
        // All three become true whatever they were before the dialogue, even if another settings
        // action switched them off.
        settings.mBoostersEnable = settings.sBoostersEnable = settings.showHints = true;
    }
    // The path goes even without `rollback`, so it can't reach the next dialogue's lines.
    KeyPath.clear();
}

ActionInfo::State ActionSettings::GetState() const {
    return {{"Localization Key Format", keyPath}};
}

}  // namespace lark::dialogue
