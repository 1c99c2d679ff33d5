#pragma once

#include "economy/store/item_pack.h"
#include "engine/render/sprite.h"

namespace lark {

class Image;
class Text;

/// The picture and the count of one item in a list of what a pack holds.
class FeatureElementReferences final : public Component {
public:
    static void Describe(Description<FeatureElementReferences>& type);

    /// Replaces the children of `container` with a copy of this template for each pack.
    void List(std::span<const ItemPack> packs, Object& container) const;
    /// One more copy, under `container`.
    void Add(ItemID item, int count, Sprite picture, Object& container) const;

    Handle<Image> icon;
    Handle<Text> text;
};

}  // namespace lark
