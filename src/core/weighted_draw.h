#pragma once

#include <vector>

#include "platform/random.h"

namespace lark {

/// One entry, as likely as its `weight` makes it: the first after whose weight the draw, taken off weight by weight,
/// is used up. A draw of exactly 0 gives the first entry, whatever its weight. Null when none uses it up.
template <class Entry>
const Entry* DrawByWeight(const std::vector<Entry>& entries) {
    float total = 0;
    for (const Entry& entry : entries) total += entry.weight;

    float left = Random().Range(0.f, total);
    for (const Entry& entry : entries) {
        left -= entry.weight;
        if (left <= 0) return &entry;
    }
    return nullptr;
}

}  // namespace lark
