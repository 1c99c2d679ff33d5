#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "profile/item_id.h"

namespace lark {

enum class ComparisonOperator { Less, Greater, Equal, EqualLess, EqualGreater };
enum class ComparisonSource { Number, Item, Reference };
enum class ComparisonAction { Deactivate, LockButton };

bool Compare(int a, ComparisonOperator mustBe, int b);

/// Shows objects, or unlocks their buttons, only while a comparison holds.
///
///     <ItemMask mustBe="EqualGreater"><A source="Item" compareItemID="coin"/><B value="100"/></ItemMask>
class ItemMask final : public Component {
public:
    struct Value {
        static void Describe(Description<Value>& type);

        int Read() const;

        ComparisonSource source = ComparisonSource::Number;
        int value = 1;
        std::string reference;
        ItemID compareItemID = ItemID::coin;
    };

    static void Describe(Description<ItemMask>& type);

    void Refresh();

    Value A;
    ComparisonOperator mustBe = ComparisonOperator::Less;
    Value B;
    ComparisonAction action = ComparisonAction::Deactivate;
    /// Whether its own children count among the targets.
    bool allChild = true;
    std::vector<Handle<Object>> targets;

    void OnEnable() override { Refresh(); }
    void OnStart() override;

private:
    void Apply(Object& target, bool holds) const;
};

}  // namespace lark
