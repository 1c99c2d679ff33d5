#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace lark {

/// A component that sizes its object or places that object's children. It works only when something that it depends
/// on has changed, at the end of the frame.
class Layout : public Component {
public:
    /// Brings every enabled layout up to date now, for code that must measure what it has just filled.
    static void SettleAll();

protected:
    /// A digest of all that a layout depends on.
    class Inputs {
    public:
        void Add(uint64_t bits) { digest_ = (digest_ ^ bits ^ (digest_ >> 29)) * 0x100000001B3; }
        void Add(Vec2 vector);

        bool operator==(const Inputs&) const = default;

    private:
        uint64_t digest_ = 1;
    };

    virtual void ListInputs(Inputs& inputs) const = 0;
    virtual void Arrange() = 0;

public:
    void OnEnable() final;
    void OnDisable() final;

private:
    /// False when there was nothing to do.
    bool Settle();

    Inputs arrangedFor_;
};

}  // namespace lark
