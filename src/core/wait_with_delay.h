#pragma once

#include "engine/sequence/waits.h"

namespace lark {

/// Over once the predicate has held, without a break, for more than `delay` seconds of game time.
template <class Predicate>
class WaitWithDelay : public Wait<WaitWithDelay<Predicate>> {
public:
    WaitWithDelay(float delay, Predicate predicate) : predicate(std::move(predicate)), delay(delay) {}

    bool IsOver() {
        if (!predicate()) {
            lastTrue.reset();
            return false;
        }
        if (!lastTrue) lastTrue = Time::Now();
        return *lastTrue + delay < Time::Now();
    }

    Predicate predicate;
    float delay;
    /// The game time at which the predicate was first found true in this run of trues.
    std::optional<double> lastTrue;
};

}  // namespace lark
