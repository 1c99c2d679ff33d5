/*
 * Waits for the panels to settle before it switches the page, and fades out the fade screen where
 * there is one.
 */
#include "match3/session/flow/level_pages.h"

#include "app/pages/ui_assistant.h"
#include "app/scenes/screen_fader.h"

namespace lark::level_pages {

Sequence Show(std::string_view page) {
    co_await CPanel::Settled();
    UIAssistant::main->ShowPage(page);
}

void Uncover(float delay) {
    if (ScreenFader::instance) ScreenFader::instance->FadeOut(delay);
}

}  // namespace lark::level_pages
