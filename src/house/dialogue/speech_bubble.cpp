#include "house/dialogue/speech_bubble.h"

#include "app/sound/audio_assistant.h"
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
        .Field("body", &SpeechBubble::body)
        .Field("room", &SpeechBubble::room)
        .Action("OnClick", &SpeechBubble::OnClick);
}

void SpeechBubble::Initialize() {
    clickHandler->object().SetActive(false);
}

void SpeechBubble::Say(std::string text, const Character* character) {
    label->text = std::move(text);
    arrowConnector = character && character->currentPose ? character->currentPose->bubbleConnector : Handle<Object>();
    arrow->SetActive(bool(arrowConnector));
    MakeRoomForSpeaker();
    clicked = false;
    clickHandler->object().SetActive(true);
    AudioAssistant::Shot("Bubble");
}

void SpeechBubble::MakeRoomForSpeaker() {
    PluginExtension::SetLocalX(body->transform(), 0);
    if (!arrowConnector) return;

    const bool isSpeakerOnLeft = arrowConnector->transform().WorldPosition().x < transform().WorldPosition().x;
    const float away = isSpeakerOnLeft ? 1 : -1;
    PluginExtension::SetLocalX(body->transform(), away * room);
    PluginExtension::SetLocalScaleX(arrow->transform(), away);

    Transform& root = arrow->parent()->transform();
    root.anchorMin.x = root.anchorMax.x = isSpeakerOnLeft ? 0 : 1;
    PluginExtension::SetLocalX(root, away * std::abs(root.position.x));
}

void SpeechBubble::OnClick() {
    clicked = true;
    clickHandler->object().SetActive(false);
}

void SpeechBubble::OnLateFrame() {
    if (!arrowConnector || !arrow->IsActive()) return;
    const Transform& root = arrow->parent()->transform();
    const float rootScale = root.WorldScale().y;
    if (rootScale == 0) return;

    Transform& place = arrow->transform();
    const Vec2 mouth = arrowConnector->transform().WorldPosition();
    place.SetWorldPosition(mouth);
    place.rotation = Utils::Angle(place.position) + 90;
    PluginExtension::SetLocalScaleY(place, Distance(mouth, root.WorldPosition()) / rootScale);
}

}  // namespace lark::dialogue
