#include "engine/sequence/sequence.h"

namespace lark::detail {

bool SequenceState::Step() {
    yieldedType = nullptr;
    if (wait && !isOver(wait)) return true;
    wait = nullptr;
    onFixedStep = false;

    // Calls and returns between sequences take no frame: go on until one of them really waits.
    while (true) {
        SequenceState* current = innermost;
        current->coroutine.resume();
        if (current->coroutine.done()) {
            if (current == this) break;
            innermost = current->caller;
        } else if (innermost == current) {
            return true;
        }
    }
    if (exception) std::rethrow_exception(exception);
    return false;
}

}  // namespace lark::detail
