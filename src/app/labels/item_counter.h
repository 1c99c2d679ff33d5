#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "profile/item_id.h"

namespace lark {

class Text;

/// Shows the profile's count of one item in the `Text` of its object.
class ItemCounter final : public Component {
public:
    static void Describe(Description<ItemCounter>& type);

    /// Makes everything that shows counts or phrases read them again.
    static void RefreshAll() { refresh.Invoke(); }
    void Refresh();

    /// Its listeners go with the scene.
    static inline Event<> refresh;

    ItemID itemID = ItemID::coin;
    Handle<Text> label;  ///< Taken when the counter is created.

    void OnCreate() override;
    void OnEnable() override { Refresh(); }
};

}  // namespace lark
