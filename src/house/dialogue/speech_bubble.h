#pragma once

#include "house/dialogue/dialogue_figure.h"

namespace lark {
class Button;
class Text;
}  // namespace lark

namespace lark::dialogue {

class Character;

/// Holds one line of a dialogue until the player taps.
class SpeechBubble final : public DialogueFigure {
public:
    static void Describe(Description<SpeechBubble>& type);

    void Initialize() override;

    /// Without a speaker in a pose, the bubble has no arrow.
    void Say(std::string text, const Character* character);
    void OnClick();

    /// One unit long, with its tip at its pivot. It is stretched from its parent to the speaker.
    Handle<Object> arrow;
    Handle<Text> label;
    Handle<Button> clickHandler;

    Handle<Object> arrowConnector;
    /// Since the last line was put in.
    bool clicked = false;

private:
    void OnLateFrame() override;
};

}  // namespace lark::dialogue
