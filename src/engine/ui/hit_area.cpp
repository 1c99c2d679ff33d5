/*
 * Registers `reach`, the one field that a description can set.
 */
#include "engine/ui/hit_area.h"

#include "engine/scene/description.h"

namespace lark {

void HitArea::Describe(Description<HitArea>& type) {
    type.Field("reach", &HitArea::reach);
}

}  // namespace lark
