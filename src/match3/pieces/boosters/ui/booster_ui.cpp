#include "match3/pieces/boosters/ui/booster_ui.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/description.h"
#include "engine/sequence/time.h"
#include "engine/ui/button.h"
#include "match3/pieces/boosters/booster_assistant.h"

namespace lark {
void BoosterUI::Describe(Description<BoosterUI>& type) {
    type.Field("cancel", &BoosterUI::cancel).Field("anim", &BoosterUI::anim).Action("Cancel", &BoosterUI::Cancel);
}

void BoosterUI::OnCreate() {
    cancel->onClick.Add(*this, [](BoosterUI& self) { self.Cancel(); });
    object().SetActive(false);
}

Sequence BoosterUI::Show() {
    object().SetActive(true);
    co_await Play("ScoreBonusShow");
}

Sequence BoosterUI::Hide() {
    co_await Play("ScoreBonusHide");
    object().SetActive(false);
}

Sequence BoosterUI::Play(std::string_view name) {
    const Clip clip = anim->Find(name);
    anim->Play(clip);
    // Posed by hand at each frame's real time, so that neither the game's time scale nor an overlay put away
    // holds it.
    float seconds = 0;
    for (std::string_view playing = name; !playing.empty(); co_await NextFrame()) {
        seconds += Time::RealDelta();
        anim->Sample(clip, seconds);
        if (seconds >= clip.length()) playing = {};
    }
}

void BoosterUI::Cancel() {
    BoosterAssistant::main->Cancel();
}

}  // namespace lark
