#pragma once

#include <vector>

#include "platform/random.h"

namespace lark {

/// One entry, as likely as its `weight` makes it. Null when nothing has any weight.
template <class Entry>
const Entry* DrawByWeight(const std::vector<Entry>& entries) {
    float total = 0;
    for (const Entry& entry : entries) total += entry.weight;

    float left = Random().Range(0.f, total);
    const Entry* drawn = nullptr;
    for (const Entry& entry : entries) {
        if (entry.weight <= 0) continue;
        drawn = &entry;
        left -= entry.weight;
        if (left <= 0) break;
    }
    return drawn;
}

}  // namespace lark
