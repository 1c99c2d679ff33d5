#pragma once

#include "engine/scene/component.h"

namespace lark {

/// Announces the season of the `ChristmasGiftSystem` on its object, once. A busy player is told at a later visit.
class ChristmasPopUpFirsttime final : public Component {
public:
    static void Describe(Description<ChristmasPopUpFirsttime>& type);

    void OnStart() override;

    Handle<Object> _conversationCanvas;
    /// A page of its own name.
    Handle<Object> _christmasPopUp;

private:
    bool IsPlayerBusy() const;
    void Announce();
};

}  // namespace lark
