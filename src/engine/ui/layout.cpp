#include "engine/ui/layout.h"

#include <bit>

namespace lark {
namespace {

/// One layout's result is another's input, so it takes up to a pass for each level of nesting.
constexpr int kMostPasses = 8;

std::vector<Handle<Layout>> enabledLayouts;

}  // namespace

void Layout::Inputs::Add(Vec2 vector) {
    Add(uint64_t{std::bit_cast<uint32_t>(vector.x)});
    Add(uint64_t{std::bit_cast<uint32_t>(vector.y)});
}

void Layout::SettleAll() {
    bool changed = true;
    for (int pass = 0; changed && pass < kMostPasses; ++pass) {
        changed = false;
        // Inner layouts were mostly enabled later, and the outer ones need their sizes.
        for (size_t i = enabledLayouts.size(); i-- > 0;) changed |= enabledLayouts[i]->Settle();
    }
}

bool Layout::Settle() {
    Inputs inputs;
    ListInputs(inputs);
    if (inputs == arrangedFor_) return false;
    arrangedFor_ = inputs;
    Arrange();
    return true;
}

void Layout::OnEnable() {
    enabledLayouts.emplace_back(this);
    arrangedFor_ = {};
}

void Layout::OnDisable() {
    std::erase(enabledLayouts, Handle<Layout>(this));
}

}  // namespace lark
