/*
 * Recognises three pieces of furniture by a word in the item's name and stores a flag for each,
 * from which the ticks are rebuilt at creation. Stored flags and newly furnished items meet in the
 * same tick, which sets the flag in memory and shows the checker. Once all three are set, the
 * component deactivates its own object.
 */
#include "house/rooms/header/to_do_list_manager.h"

#include "core/locator.h"
#include "engine/scene/description.h"
#include "house/rooms/header/hud_element.h"
#include "platform/log.h"
#include "platform/store.h"

namespace lark {
namespace {

struct Objective {
    std::string_view word;  ///< What an item's name must contain.
    std::string_view key;
};

// The position here is also the index into `objectives` and `Checkers`, so the scene must list its
// checkers in this order.
constexpr std::array<Objective, 3> kObjectives{{{"Sofa", ToDoListManager::ObjectiveOne},
                                                {"Bed", ToDoListManager::ObjectiveTwo},
                                                {"Table", ToDoListManager::ObjectiveThree}}};

}  // namespace

void ToDoListManager::Describe(Description<ToDoListManager>& type) {
    type.Field("Checkers", &ToDoListManager::Checkers)
        .Action("CheckObjectiveStatus", &ToDoListManager::CheckObjectiveStatus);
}

void ToDoListManager::OnCreate() {
    Locator::Add(*this);
    for (size_t i = 0; i < kObjectives.size(); ++i) {
        if (platform::Store::Get().GetInt(kObjectives[i].key) == 1) Tick(i);
    }
    object().SetActive(!FinishedObjectives());
}

void ToDoListManager::CheckObjectiveStatus(std::string_view itemName) {
    Log::Info("changing: {}", itemName);
    for (size_t i = 0; i < kObjectives.size(); ++i) {
        // The match is case-sensitive and the loop goes on after a hit, so "BedTable" would tick
        // both the bed and the table.
        if (itemName.find(kObjectives[i].word) == std::string_view::npos) continue;
        platform::Store::Get().SetInt(kObjectives[i].key, 1);
        Tick(i);
    }
    if (FinishedObjectives()) object().SetActive(false);
}

bool ToDoListManager::FinishedObjectives() const {
    return std::ranges::all_of(objectives, std::identity{});
}

void ToDoListManager::Tick(size_t objective) {
    objectives[objective] = true;
    HudElement::SetShownAtOnce(Checkers.at(objective), true);
}

}  // namespace lark
