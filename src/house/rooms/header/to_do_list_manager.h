#pragma once

#include <array>

#include "engine/scene/component.h"

namespace lark {

/// The newcomer's checklist: a sofa, a bed and a table. It goes for good when all three are furnished.
class ToDoListManager : public Component {
public:
    static constexpr std::string_view ObjectiveOne = "SofaObjective";
    static constexpr std::string_view ObjectiveTwo = "BedObjective";
    static constexpr std::string_view ObjectiveThree = "TableObjective";

    static void Describe(Description<ToDoListManager>& type);

    /// Takes the name of an item that has been furnished.
    void CheckObjectiveStatus(std::string_view itemName);
    bool FinishedObjectives() const;

    void OnCreate() override;

    std::vector<Handle<Object>> Checkers;
    std::array<bool, 3> objectives{};

private:
    void Tick(size_t objective);
};

}  // namespace lark
