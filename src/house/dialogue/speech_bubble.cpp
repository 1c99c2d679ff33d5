/*
 * Shows one spoken line and points an arrow from the bubble at the speaker's mouth. Say fills the
 * label, picks the connector and arms the click handler; OnLateFrame keeps the arrow on the
 * connector; OnClick sets the flag that ends the wait.
 */
#include "house/dialogue/speech_bubble.h"

#include "core/plugin_extension.h"
#include "core/utils.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "house/dialogue/character.h"

namespace lark::dialogue {

void SpeechBubble::Describe(Description<SpeechBubble>& type) {
    type.Field("arrow", &SpeechBubble::arrow)
        .Field("label", &SpeechBubble::label)
        .Field("clickHandler", &SpeechBubble::clickHandler)
        .Action("OnClick", &SpeechBubble::OnClick);
}

void SpeechBubble::Initialize() {
    clickHandler->object().SetActive(false);
}

void SpeechBubble::Say(std::string text, const Character* character) {
    label->text = std::move(text);
    // Without a character, or with one that has no current pose, the handle is left empty, which
    // hides the arrow and stops OnLateFrame early.
    arrowConnector = character && character->currentPose ? character->currentPose->bubbleConnector : Handle<Object>();
    arrow->SetActive(bool(arrowConnector));
    if (arrowConnector) {
        const bool isSpeakerOnLeft =
            arrow->transform().WorldPosition().x > arrowConnector->transform().WorldPosition().x;
        PluginExtension::SetLocalScaleX(arrow->transform(), isSpeakerOnLeft ? 1 : -1);
    }
    clicked = false;
    clickHandler->object().SetActive(true);
}

void SpeechBubble::OnClick() {
    clicked = true;
    clickHandler->object().SetActive(false);
}

void SpeechBubble::OnLateFrame() {
    if (!arrowConnector || !arrow->IsActive()) return;
    const Transform& root = arrow->parent()->transform();
    const float rootScale = root.WorldScale().y;
    // A bubble scaled to nothing would make the division below one by zero.
    if (rootScale == 0) return;

    Transform& place = arrow->transform();
    const Vec2 mouth = arrowConnector->transform().WorldPosition();
    place.SetWorldPosition(mouth);
    // Reads the place relative to the parent, so it must follow SetWorldPosition, which has just
    // changed it.
    place.rotation = Utils::Angle(place.position) + 90;
    // Dividing by the parent's scale cancels it: a mouth 3 units away under a scale of 0.5 needs a
    // local length of 6.
    PluginExtension::SetLocalScaleY(place, Distance(mouth, root.WorldPosition()) / rootScale);
}

}  // namespace lark::dialogue
