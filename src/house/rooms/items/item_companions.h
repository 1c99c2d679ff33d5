#pragma once

#include "engine/scene/component.h"

// Components that lie beside an `ItemHandler` and follow what it shows.
namespace lark {

class ItemHandler;

/// Stores the item's design, and that the design has been had.
class SaveItemStatus : public Component {
public:
    void SaveItem(int design, std::string_view objectName);

    void OnCreate() override;
};

/// Which of the item's designs the player had chosen before this visit. Element 0 is design 1.
class BoughtVariants : public Component {
public:
    std::vector<bool> GetBoughtStatus(int length) const;
    bool GetVariantStatus(int index) const { return variantsBought.at(index); }
    void SetVariantStatus(int index, bool value) { variantsBought.at(index) = value; }
    void UpdateBoughtStatus(int index, bool value);

    void OnStart() override;

    std::vector<bool> variantsBought;
};

/// Gives other pieces the same design, such as the second of a pair of night stands.
class ChangeMultipleImages : public Component {
public:
    static void Describe(Description<ChangeMultipleImages>& type);

    void UpdateMultipleImages(int design, bool saved);

    void OnCreate() override;

    std::vector<Handle<ItemHandler>> additionalElementImages;
};

/// Keeps the object's `OutlineCollider` in the shape of the look on show.
class UpdateCollider : public Component {
public:
    void UpdatePolygonCollider();

    void OnCreate() override;
};

}  // namespace lark
