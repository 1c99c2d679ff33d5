#pragma once

#include "engine/scene/component.h"

namespace lark {

/// Takes the player from one house to the other.
class ChangeHouseScene : public Component {
public:
    static void Describe(Description<ChangeHouseScene>& type);

    void LoadHouseOne();
    void LoadHouseTwo();
    /// Shows the way to the second house once the first is finished.
    void Refresh();

    void OnCreate() override { Refresh(); }

    Handle<Object> SecondHouseButton;
};

/// Records that the first house is finished, which opens the second.
class CompleteHouse1Prefs : public Component {
public:
    static void Describe(Description<CompleteHouse1Prefs>& type);

    static void CompleteHouse1();
};

}  // namespace lark
