#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace lark {

/// Turns the tray between its two rows of boosters.
class BoosterTray final : public Component {
public:
    static void Describe(Description<BoosterTray>& type);

    void Turn();

    // For the `ClipPlayer` of this object.
    Clip showFirstRow;
    Clip showSecondRow;
    /// Empty places, shown only where a level's dialogue has hidden the first row.
    Handle<Object> sockets;
    Handle<Object> firstRow;

private:
    void OnFrame() override;

    /// The rule that the second row was filled for. The tray turns back when it has gone.
    Handle<Component> turnedDuring_;
    bool isTurned_ = false;
};

}  // namespace lark
