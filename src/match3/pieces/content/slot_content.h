#pragma once

#include "match3/pieces/content/capabilities.h"
#include "match3/pieces/content/hit_context.h"
#include "match3/pieces/visuals/animated_content.h"

namespace pugi {
class xml_node;
}

namespace lark {

class IEffect;

/// Anything that stands in a cell: a chip, a block or a modifier. docs/pieces.md tells how to add one.
class ISlotContent : public AnimatedContent {
public:
    static void Describe(Description<ISlotContent>& type);

    /// Whatever is being destroyed, mixed or thrown. While there is any, no chip falls. See `GravityLock`.
    static inline std::vector<Handle<ILiveContent>> gravityLockers;

    void Initialize() override;
    /// A piece that goes while it holds the chips lets go of them at once.
    void OnKill() override;

    /// Puts it in the middle of a cell.
    void Setup(Slot& into);
    /// Does nothing to a piece that has no colour.
    void Repaint(ItemColor color);

    /// Takes a layer or starts the destruction, and answers the points that this is worth.
    virtual int Hit(const OptionalHitContext& hit = {});
    /// Removes it at once, with no events, effect or score.
    void Hide();

    virtual void OnPress() { Perform("Press"); }
    virtual void OnUnpress() { Perform("Unpress"); }
    /// Shows it as part of a hint, until the next successful swap.
    void Flashing();
    void StopFlashing();

    bool destroying() const { return _destroying; }
    bool isActiveContent() const;

    const ILayered* layered() const { return As<ILayered>(); }
    ILayered* layered() { return As<ILayered>(); }
    const IDestroyable* destroyable() const { return As<IDestroyable>(); }
    IDestroyable* destroyable() { return As<IDestroyable>(); }
    const IColored* colored() const { return As<IColored>(); }
    IColored* colored() { return As<IColored>(); }
    const IBomb* bomb() const { return As<IBomb>(); }
    IBomb* bomb() { return As<IBomb>(); }
    /// `Unknown` for a piece that has no colour.
    ItemColor ColorOrUnknown() const { return colored() ? colored()->color() : ItemColor::Unknown; }

    std::vector<std::string> GetAnimationNames() const override;
    std::vector<std::string> GetSoundNames() const override;

    /// Writes its state as attributes of the saved session.
    virtual void Serialize(pugi::xml_node& element) const;
    /// Reads them back into a level's record.
    virtual void Deserialize(const pugi::xml_node& element, SlotContent& info);

    /// Of its template, for the tools that edit levels; the game never reads it.
    std::string shortName;
    Handle<IEffect> destroyingEffect;  ///< A template.

    Handle<Slot> slot;
    /// The rule's `matchDate` for a piece that a match has made, so that the same match cannot hit it.
    int birthDate = -1;
    /// Of the last hit that reached it.
    OptionalHitContext context;

protected:
    virtual void OnStartDestroying() {}
    virtual void OnCreateDestroyingEffect(IEffect& /*effect*/) {}
    virtual void OnEndDestroying() {}

private:
    Sequence Destruction();
    void ShowDestroyingEffect();

    bool _destroying = false;
};

}  // namespace lark
