/*
 * Loads scenes by index, through the screen fader if one is asked for and exists, else directly.
 */
#include "app/c_utils.h"

#include "app/scenes/screen_fader.h"
#include "engine/scene/scenes.h"

namespace lark::CUtils {

void LoadScene(int sceneIndex, bool useScreenFader) {
    if (useScreenFader && ScreenFader::instance) return ScreenFader::instance->GotoScene(sceneIndex);
    Scenes::Load(sceneIndex);
}

void ReloadScene(bool useScreenFader) {
    // A negative index cannot be loaded, so the name serves instead, without a fade.
    if (Scenes::ActiveIndex() < 0) return Scenes::Load(Scenes::ActiveName());
    LoadScene(Scenes::ActiveIndex(), useScreenFader);
}

}  // namespace lark::CUtils
