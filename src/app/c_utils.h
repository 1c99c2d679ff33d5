#pragma once

/// Changes of scene. The rest of this toolbox is in utils/.
namespace lark::CUtils {

/// Behind the fade screen, when there is one and it is wanted.
void LoadScene(int sceneIndex, bool useScreenFader = true);
void ReloadScene(bool useScreenFader = true);

}  // namespace lark::CUtils
