#pragma once

#include <cstdint>

namespace lark {

/// A record that takes a step of the unlock chain: a task or a conversation.
class IUPSortable {
public:
    virtual ~IUPSortable() = default;

    /// The step it waits for.
    virtual uint64_t GetID() const = 0;
    /// How many messages of that step it takes.
    virtual uint8_t GetCalls() const = 0;
    virtual void SetUserProgID(uint64_t id) = 0;
    /// The task or conversation itself.
    virtual const IUPSortable& GetSelf() const = 0;
};

}  // namespace lark
