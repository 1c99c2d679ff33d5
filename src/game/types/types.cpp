#include "game/types/types.h"

namespace lark {

void RegisterGameTypes() {
    RegisterCoreTypes();
    RegisterProfileTypes();
}

}  // namespace lark
