#pragma once

#include "engine/sequence/waits.h"

namespace lark {

/// Over once the predicate has held, without a break, for more than `delay` seconds of game time.
template <class Predicate>
class WaitWithDelay : public Wait<WaitWithDelay<Predicate>> {
public:
    WaitWithDelay(float delay, Predicate predicate) : predicate_(std::move(predicate)), delay_(delay) {}

    bool IsOver() {
        if (!predicate_()) {
            heldSeconds_.reset();
            return false;
        }
        heldSeconds_ = heldSeconds_ ? *heldSeconds_ + Time::Delta() : 0;
        return *heldSeconds_ > delay_;
    }

private:
    Predicate predicate_;
    float delay_;
    std::optional<float> heldSeconds_;
};

}  // namespace lark
