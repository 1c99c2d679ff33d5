/*
 * Reuses a single object for all news: `Show` fills and activates it, and the frame check hides it
 * once its clip has stopped.
 */
#include "online/account/toast.h"

#include "core/localization_assistant.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/text.h"

namespace lark {

void Toast::Show(std::string_view phraseKey) {
    if (!main) return;
    // Makes the activation below a real change even when a toast is already showing.
    Hide();
    main->object().GetInChildren<Text>()->text = Phrase(phraseKey);
    main->object().SetActive(true);
}

void Toast::Hide() {
    if (main) main->object().SetActive(false);
}

void Toast::OnFrame() {
    if (!Require<ClipPlayer>().IsPlaying()) Hide();
}

}  // namespace lark
