/*
 * Compares two values and shows, hides or locks objects by the result. `Refresh` reads both sides
 * anew each time, and it runs when the mask is enabled, when it starts and whenever
 * `ItemCounter::refresh` fires.
 */
#include "app/labels/item_mask.h"

#include "app/labels/item_counter.h"
#include "app/labels/reference.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "profile/current_user.h"

namespace lark {

bool Compare(int a, ComparisonOperator mustBe, int b) {
    switch (mustBe) {
        case ComparisonOperator::Less: return a < b;
        case ComparisonOperator::Greater: return a > b;
        case ComparisonOperator::Equal: return a == b;
        case ComparisonOperator::EqualLess: return a <= b;
        case ComparisonOperator::EqualGreater: return a >= b;
    }
    // Reached only by a value outside the enumerators, which counts as a comparison that fails.
    return false;
}

void ItemMask::Value::Describe(Description<Value>& type) {
    type.Field("source", &Value::source)
        .Field("value", &Value::value)
        .Field("reference", &Value::reference)
        .Field("compareItemID", &Value::compareItemID);
}

// Only the field that `source` selects is read; the others are ignored.
int ItemMask::Value::Read() const {
    if (source == ComparisonSource::Reference) return Reference::Get(reference);
    if (source == ComparisonSource::Item) return CurrentUser::main()[compareItemID];
    return value;
}

void ItemMask::Describe(Description<ItemMask>& type) {
    type.Field("A", &ItemMask::A)
        .Field("mustBe", &ItemMask::mustBe)
        .Field("B", &ItemMask::B)
        .Field("action", &ItemMask::action)
        .Field("allChild", &ItemMask::allChild)
        .Field("targets", &ItemMask::targets);
}

// With 120 coins on side A, `EqualGreater` and 100 on side B, the result is true and the targets
// are shown; at 99 they are hidden.
void ItemMask::Refresh() {
    const bool holds = Compare(A.Read(), mustBe, B.Read());
    if (allChild) {
        for (Object& child : object().children()) Apply(child, holds);
    }
    for (Object& target : Alive(targets)) Apply(target, holds);
}

void ItemMask::OnStart() {
    ItemCounter::refresh.Add(*this, &ItemMask::Refresh);
    Refresh();
}

void ItemMask::Apply(Object& target, bool holds) const {
    if (action == ComparisonAction::Deactivate) return target.SetActive(holds);
    // A target without a button is left as it is.
    if (Button* button = target.Get<Button>()) button->interactable = holds;
}

}  // namespace lark
