#include "match3/pieces/blocks/undead_blocker.h"

#include "engine/scene/description.h"

namespace lark {

void UndeadBlocker::Describe(Description<UndeadBlocker>& type) {
    type.Base<ISlotContent>().Field("slotRenderer", &UndeadBlocker::slotRenderer);
}

}  // namespace lark
