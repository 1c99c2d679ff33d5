#include "game/types/types.h"

namespace lark {

void RegisterGameTypes() {}

}  // namespace lark
