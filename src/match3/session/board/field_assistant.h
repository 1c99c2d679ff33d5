#pragma once

#include "core/content.h"
#include "core/main_instance.h"
#include "engine/render/sprite.h"
#include "match3/session/board/slot.h"

namespace lark {

class CollectionEffect;

/// Builds the board, places pieces on it during play and takes it away.
class FieldAssistant final : public MainInstance<FieldAssistant> {
public:
    static void Describe(Description<FieldAssistant>& type);

    /// From the running session's level.
    Sequence CreateField();
    /// Kills all live content, not only the board's.
    void RemoveField();

    /// Places a copy of a template in place of the cell's chip or block, whose colour it takes unless it is given
    /// one. Without a cell it picks one at random. Null when there is none to pick.
    ISlotContent* Add(const ISlotContent& prefab, Slot* slot = nullptr, ItemColor color = ItemColor::Unknown);
    ISlotContent* Add(const ISlotContent& prefab, int2 position, ItemColor color = ItemColor::Unknown);

    /// The same with the first template of a class. `place` is a cell or a position.
    template <std::derived_from<ISlotContent> T, class Place = Slot*>
    T* Add(Place place = nullptr, ItemColor color = ItemColor::Unknown) {
        const T* prefab = Content::GetPrefab<T>();
        return prefab ? static_cast<T*>(Add(*prefab, place, color)) : nullptr;
    }

    /// Places a copy of a template and replaces nothing. `offset` is from the middle of the cell.
    ISlotContent& CreateNewContent(const ISlotContent& prefab, Slot& slot, Vec2 offset = {},
                                   ItemColor color = ItemColor::Unknown);

    /// The parent of everything that the board is made of.
    Handle<Object> sceneFolder;

    // What the end-of-level bonuses need of the scene.
    Handle<Object> MovesCounter;
    Handle<CollectionEffect> collectionEffectCoins;
    Handle<Object> CoinsEnd;
    Sprite CoinIcon;
    Handle<Object> CoinBonus;
    Handle<Object> Target;
};

}  // namespace lark
