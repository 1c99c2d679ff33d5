#pragma once

#include "match3/pieces/content/slot_content.h"

namespace lark {

/// A piece that moves. Its cell hands it on to the next one at once; the chip then travels to the middle of
/// whichever cell holds it, which is its local origin. Disabling the component holds it where it is.
class IChip : public ISlotContent {
public:
    /// An impulse is capped at this length, in world units a second.
    static constexpr float maxImpuls = 6;
    /// A shorter one is dropped once the chip is at rest.
    static constexpr float minImpuls = 0.5f;

    /// Throws the chips within `radius` away from a point, or draws them in with a negative force. They spring back.
    static void Explode(Vec2 center, float radius, float force);
    /// Whether any chip of the board is travelling, shaking or being swapped.
    static bool IsAnyFalling();

    void AddImpuls(Vec2 push) { impuls += push; }
    /// Takes it out of its cell. Unless another cell takes it, it is gone by the next frame.
    void ParentRemove();

    bool IsPlain() const { return Is<IDefaultSlotContent>(); }
    /// In the hand of a swap.
    bool IsHeld() const { return !IsEnabled(); }

    void OnFrame() override;

    float velocity = 0;  ///< World units a second.
    Vec2 impuls{0, 0};   ///< The velocity of its shaking.
    /// It is away from its place, or shaking.
    bool falling = false;
    /// Its next arrival is a landing.
    bool toLand = true;

protected:
    virtual void OnLand();

private:
    bool IsAtRest() const { return IsZero(transform().position) && IsZero(impuls); }

    bool isApproaching_ = false;
    void Fall(float seconds);
    /// Closes in on the middle of its cell, where nothing further lets it fall.
    void Approach(float seconds);
    void Arrive();
    void Shake(float seconds);
};

}  // namespace lark
