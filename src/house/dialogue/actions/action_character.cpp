/*
 * Keeps one portrait per character and corner for the length of a dialogue, and shows at most one
 * in each corner. OnDialogueStart creates the portraits hidden, Logic swaps them or changes their
 * pose when its step comes, and the first OnDialogueComplete removes them all. The dialogue's
 * actions share both static maps, so Logic relies on the start call having filled `characters`.
 */
#include "house/dialogue/actions/action_character.h"

#include "engine/run_reset.h"
#include "engine/scene/names.h"
#include "house/dialogue/action_xml.h"
#include "house/dialogue/character.h"
#include "house/dialogue/dialogue.h"

namespace lark::dialogue {
namespace {

// The maps are static and would otherwise carry their handles from one run into the next.
const RunReset kForgetPortraits{[] {
    ActionCharacter::characters.clear();
    ActionCharacter::current.clear();
}};

}  // namespace

void ActionCharacter::Serialize(pugi::xml_node element) const {
    action_xml::Write(element, "prefab", prefab);
    action_xml::Write(element, "corner", corner);
    action_xml::Write(element, "type", type);
    action_xml::Write(element, "pose", pose);
}

void ActionCharacter::Deserialize(pugi::xml_node element) {
    action_xml::Read(element, "prefab", prefab);
    action_xml::Read(element, "corner", corner);
    action_xml::Read(element, "type", type);
    action_xml::Read(element, "pose", pose);
}

Character* ActionCharacter::In(Corner corner) {
    return current[corner].get();
}

void ActionCharacter::OnDialogueStart() {
    if (!prefab) return;
    // The lookup adds a null handle the first time; a later action with the same character and
    // corner finds the portrait already made.
    Handle<Character>& portrait = characters[corner][prefab->object().name];
    if (portrait) return;

    portrait = Content::Emit(*prefab);
    portrait->object().SetParent(&dialogue->canvas->object(), Object::Keep::Local);
    const bool isLeft = corner == Corner::Left;
    Transform& place = portrait->transform();
    place.SetAnchor({isLeft ? 0 : 1, 0});
    place.position = {0, 0};
    // The template faces right, so in the right corner a scale of -1 mirrors it to face the
    // middle.
    place.scale = {isLeft ? 1 : -1, 1};
    portrait->object().SetActive(false);
}

Sequence ActionCharacter::Logic() {
    co_await While([&] { return In(corner) && In(corner)->animator->IsPlaying(); });
    if (type == ActionType::Hide) co_return co_await EmptyCorner();
    if (!prefab) co_return;

    const Handle<Character> portrait = characters[corner][prefab->object().name];
    // Another character leaves first, which nulls `current`. If the same one is already there, it
    // just changes its pose, and Logic returns below without playing "Show" again.
    if (current[corner] != portrait) co_await EmptyCorner();
    portrait->SetPose(pose);
    if (In(corner)) co_return;
    current[corner] = portrait;
    co_await portrait->Show();
}

Sequence ActionCharacter::EmptyCorner() const {
    if (Character* shown = In(corner)) co_await shown->Hide();
    current[corner] = nullptr;
}

void ActionCharacter::OnDialogueComplete() {
    current.clear();
    // Each action gets this call; the exchange hands all portraits to the first and leaves the
    // others an empty map.
    for (const auto& [side, portraits] : std::exchange(characters, {})) {
        for (const auto& [templateName, portrait] : portraits) {
            if (portrait) portrait->Kill();
        }
    }
}

ActionInfo::State ActionCharacter::GetState() const {
    if (!prefab) return {};
    const std::string shown = type == ActionType::Show ? fmt::format("{}: {}", prefab->object().name, pose) : "";
    return {{fmt::format("{} Character", EnumName(corner)), shown}};
}

std::string ActionCharacter::GetDetails() const {
    const std::string deed = fmt::format("{}: {}", EnumName(corner), EnumName(type));
    if (type == ActionType::Hide) return deed;
    return fmt::format("{} {} {}", deed, prefab ? prefab->object().name : "N/A", pose);
}

}  // namespace lark::dialogue
