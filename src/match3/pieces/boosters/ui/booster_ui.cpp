#include "match3/pieces/boosters/ui/booster_ui.h"

#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "match3/pieces/boosters/booster_assistant.h"

namespace lark {
void BoosterUI::Describe(Description<BoosterUI>& type) {
    type.Field("cancel", &BoosterUI::cancel).Field("anim", &BoosterUI::anim).Action("Cancel", &BoosterUI::Cancel);
}

Sequence BoosterUI::Show() {
    object().SetActive(true);
    co_await Play("ScoreBonusShow");
}

Sequence BoosterUI::Hide() {
    co_await Play("ScoreBonusHide");
    object().SetActive(false);
}

Sequence BoosterUI::Play(std::string_view clip) {
    anim->Play(clip);
    // A level that ends takes the tray away, and the clip stops with it.
    co_await While([&] { return object().IsActive() && anim->IsPlaying(); });
}

void BoosterUI::Cancel() {
    BoosterAssistant::main->Cancel();
}

}  // namespace lark
