#pragma once

#include "core/main_instance.h"

namespace lark {

class Button;
class ClipPlayer;

/// Covers the tray while a booster runs, and offers to put it back.
class BoosterUI final : public MainInstance<BoosterUI> {
public:
    static void Describe(Description<BoosterUI>& type);

    Sequence Show();
    Sequence Hide();
    /// Steps the clip of that name on real time, so that it plays at full speed while the game is slowed or paused.
    Sequence Play(std::string_view name);
    void Cancel();

    Handle<Button> cancel;
    /// On real time, with the clips "ScoreBonusShow" and "ScoreBonusHide".
    Handle<ClipPlayer> anim;

private:
    /// Binds `cancel` and puts the overlay away until a booster runs.
    void OnCreate() override;
};

}  // namespace lark
