#include "engine/scene/handle.h"

#include <stdexcept>

namespace lark {

// Built before and freed after any other static, since those may hold handles or objects.
[[gnu::init_priority(101)]] std::vector<Entity::Entry> Entity::table_;
[[gnu::init_priority(101)]] std::vector<uint32_t> Entity::freeIndices_;

Entity::Entity() {
    if (freeIndices_.empty()) {
        freeIndices_.push_back(static_cast<uint32_t>(table_.size()));
        table_.push_back({.entity = nullptr, .generation = 1});
    }
    const uint32_t index = freeIndices_.back();
    freeIndices_.pop_back();
    table_[index].entity = this;
    id_ = {index, table_[index].generation};
}

void Entity::Retire() {
    if (IsDestroyed()) return;
    table_[id_.index] = {.entity = nullptr, .generation = id_.generation + 1};
    freeIndices_.push_back(id_.index);
}

void ThrowEmptyHandle() {
    throw std::logic_error("An empty handle was used");
}

}  // namespace lark
