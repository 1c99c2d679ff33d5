/*
 * Registers the fade and the two pointer switches under the names that a description uses.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/description.h"

namespace lark {

void CanvasGroup::Describe(Description<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace lark
