#pragma once

#include "match3/pieces/content/block.h"
#include "match3/pieces/content/layers.h"
#include "match3/pieces/reactions/spreading_reaction.h"

namespace lark {

/// A block with a picture for each layer, which matches beside it wear down.
class LayerObjectBlock : public Layered<IBlock> {
public:
    static void Describe(Description<LayerObjectBlock>& type);

    void Initialize() override;

    bool CanItContainChip() const override { return false; }
    int GetLayerCount() const override { return static_cast<int>(layerObjects.size()); }
    int destroyLayerReward() const override { return 1; }
    int destroyReward() const override { return 3; }

    /// One placed during play keeps the pieces of its template, and goes at its first hit.
    void OnSetup(Slot&) override {}
    void OnChangeLayer(int newLayer) override;
    Sequence Destroying() override;

    bool KeepsAllPieces() const { return keepsAllPieces_; }

    /// One piece for each layer, the lowest first. An inactive effect under one of them is played when that layer
    /// is lost.
    std::vector<Handle<Object>> layerObjects;

protected:
    /// For one that keeps all its pieces at its set-up, whatever layers the level gives it.
    explicit LayerObjectBlock(bool keepsAllPieces = false) : keepsAllPieces_(keepsAllPieces) {}

    virtual void OnMatchBeside(const ISlotContent& chip);

private:
    void ShowLayers() override;
    void OnContentDestroy(ISlotContent& content);

    /// Otherwise it keeps exactly as many as its layers.
    bool keepsAllPieces_;
};

class Sandwich final : public LayerObjectBlock {};

/// Spreads after every move in which none was destroyed.
class GellyBlocker final : public LayerObjectBlock {
public:
    class GellyBlockerReaction final : public SpreadingReaction {
    public:
        GellyBlockerReaction() : SpreadingReaction(crushed) {}

    private:
        bool IsSource(const Slot& cell) const override;
        void SpreadTo(Slot& cell) const override;
    };

    static inline bool crushed = false;

    GellyBlocker() : LayerObjectBlock(/*keepsAllPieces=*/true) {}

private:
    void OnMatchBeside(const ISlotContent& chip) override;
    void OnStartDestroying() override { crushed = true; }
};

/// The first match beside it lights it, and the second takes a layer. Any others fall only to hits on its own cell.
class LampBlock final : public LayerObjectBlock {
public:
    static void Describe(Description<LampBlock>& type);

    Handle<Object> LampOff;
    /// Matches beside it so far.
    int score = 0;
    /// Matches beside it still to come before the one that hits it. It is never reset.
    int damage = 2;

    /// Lets its cell take chips from above again.
    Sequence Destroying() override;

private:
    void OnMatchBeside(const ISlotContent& chip) override;
};

}  // namespace lark
