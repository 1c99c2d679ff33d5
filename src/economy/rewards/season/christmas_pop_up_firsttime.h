#pragma once

#include "engine/scene/component.h"

namespace lark {

/// Announces the season once in a player's life, in season, 3 s after the house starts, unless a
/// conversation is on screen. It waits for the wheel's page to close, whose turn and prize it would cut.
class ChristmasPopUpFirsttime final : public Component {
public:
    static void Describe(Description<ChristmasPopUpFirsttime>& type);

    void OnStart() override;

    Handle<Object> _conversationCanvas;
    /// A page of its own name.
    Handle<Object> _christmasPopUp;

private:
    Sequence AnnounceLater();
    void Announce();
};

}  // namespace lark
