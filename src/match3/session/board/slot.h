#pragma once

#include <array>
#include <concepts>

#include "core/side.h"
#include "match3/pieces/chips/chip.h"
#include "match3/pieces/content/block.h"
#include "match3/pieces/content/slot_modifier.h"
#include "match3/session/board/slot_map.h"

namespace lark {

class SetSpriteColor;

/// One cell of the board: at most one block, at most one chip and any number of modifiers. All damage to them
/// comes through `Hit`.
class Slot final : public AnimatedContent {
public:
    /// A direction in which the chip falls, and the next cell that way, across any holes.
    struct Fall {
        Side side;
        Handle<Slot> slot;
    };

    static void Describe(Description<Slot>& type);

    static inline SlotMap all;
    /// The part of `all` that is in play.
    static inline SlotMap allActive;
    /// When set, the only cells that the player may use.
    static inline std::optional<std::vector<int2>> interactive;

    /// Links the cells of a new board.
    static void InitializeAll();
    static void CalculateActiveSlots();
    static Slot* HasSlot(int2 position) { return all.Find(position); }
    static Slot* HasSlot(int x, int y) { return HasSlot(int2{x, y}); }

    void Initialize() override;
    void CulculateFallingSlot();

    int x() const { return position.x; }
    int y() const { return position.y; }
    /// In the world.
    Vec2 Center() const { return transform().position; }
    /// Null at the edge, at a hole and behind a wall.
    Slot* operator[](Side side) const {
        return side == Side::Null ? nullptr : nearSlot[static_cast<size_t>(side)].get();
    }

    IChip* chip() const { return _chip.get(); }
    /// Trades the two cells' chips in the board's books alone, leaving each chip's object where it stands: what a
    /// swap would match can be looked at, and a second call puts everything back as it was.
    static void ExchangeChipsToLookAt(Slot& a, Slot& b);
    /// The chip, unless a block covers it.
    IChip* FreeChip() const { return block ? nullptr : chip(); }
    /// The same, if it is a plain chip.
    IChip* PlainChip() const { return FreeChip() && chip()->IsPlain() ? chip() : nullptr; }
    /// Neither chip nor block.
    bool IsEmpty() const { return !_chip && !block; }
    /// The block, or else the chip.
    ISlotContent* GetCurrentContent() const { return block ? static_cast<ISlotContent*>(block.get()) : chip(); }
    /// Its exact type; null in an empty slot.
    const TypeInfo* GetCurrentType() const;
    /// The block, the chip and then the modifiers.
    std::vector<Handle<ISlotContent>> Content() const;
    /// Of the current content.
    ItemColor color() const;

    /// The first modifier, in the order they were put on, for which the condition holds.
    template <std::predicate<ISlotModifier&> Condition>
    ISlotModifier* GetModifier(Condition condition) const {
        for (ISlotModifier& modifier : Alive(modifiers)) {
            if (condition(modifier)) return &modifier;
        }
        return nullptr;
    }
    template <std::predicate<ISlotModifier&> Condition>
    bool CheckModifier(Condition condition) const {
        return GetModifier(std::move(condition)) != nullptr;
    }
    /// The first modifier of that kind.
    template <class T>
    T* GetModifier() const {
        ISlotModifier* found = GetModifier([](ISlotModifier& modifier) { return modifier.Is<T>(); });
        return found ? found->As<T>() : nullptr;
    }
    template <class T>
    bool CheckModifier() const {
        return CheckModifier([](ISlotModifier& modifier) { return modifier.Is<T>(); });
    }

    /// Takes a chip over from wherever it is, without moving it in the world. The one it had is left without a cell.
    void SetChip(IChip* newChip);
    void AttachContent(ISlotContent& content);
    void DetachContent(ISlotContent& content);

    /// Answers the points that the hit is worth.
    int Hit(const OptionalHitContext& context = {});
    void HitAndScore(const OptionalHitContext& context = {});

    /// Hands the chip on to the next cell if it may fall now, and answers whether it did.
    bool GravityReaction();

    bool IsInteractive() const;
    void OnPress();
    void OnUnpress();

    void Highlight();
    void Unlight() { Animate("Unlight"); }
    void Repaint(ItemColor newColor);

    std::vector<std::string> GetAnimationNames() const override { return {"Highlight", "Unlight"}; }
    void Serialize(pugi::xml_node element) const;

    Handle<SetSpriteColor> highlight;

    int2 position;
    std::array<Handle<Slot>, 8> nearSlot;  ///< By `Side`.
    std::vector<Fall> falling{{Side::Bottom, nullptr}};
    Handle<IBlock> block;
    std::vector<Handle<ISlotModifier>> modifiers;
    /// Whether it lets its chip fall.
    bool gravity = true;
    bool isActiveSlot = false;
    bool isPressed = false;

private:
    bool MayDropChip() const;
    Slot* NextSlotTowards(Side side) const;

    Handle<IChip> _chip;
};

}  // namespace lark
