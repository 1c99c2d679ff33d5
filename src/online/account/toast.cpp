#include "online/account/toast.h"

#include "core/localization_assistant.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/text.h"

namespace lark {

void Toast::Show(std::string_view phraseKey) {
    if (!main) return;
    Object& banner = main->object();
    banner.GetInChildren<Text>()->text = Phrase(phraseKey);
    banner.SetActive(false);
    banner.SetActive(true);
}

void Toast::OnFrame() {
    if (!Require<ClipPlayer>().IsPlaying()) object().SetActive(false);
}

}  // namespace lark
