#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "profile/item_id.h"

namespace lark {

class CurrentUser;

class InputField;

// What the buttons of the debug page call.

class AddCoins final : public Component {
public:
    static void Describe(Description<AddCoins>& type);

    void AddcoinsAndUpdateUI();

    int coinsToAdd = 2;
};

class AddSpins final : public Component {
public:
    static void Describe(Description<AddSpins>& type);

    void AddSpinsInfo();

    int spinsToAdd = 50;
};

class AddStars final : public Component {
public:
    static void Describe(Description<AddStars>& type);

    void AddStarsAndUpdateUI();

    int starsToAdd = 50;
};

class RestockAllPowerups final : public Component {
public:
    static void Describe(Description<RestockAllPowerups>& type);

    void Restock();

    std::vector<ItemID> listToRestock;
};

class RemoveLives final : public Component {
public:
    static void Describe(Description<RemoveLives>& type);

    void RemoveAllLives();
    void RemoveOneLive();
};

class AddInfiniteLives final : public Component {
public:
    static void Describe(Description<AddInfiniteLives>& type);

    void AddInfiniteLivesHours(int hours);
};

class LevelSetter final : public Component {
public:
    static void Describe(Description<LevelSetter>& type);

    /// A text that is no whole number changes nothing.
    void SetLevelByInput();

    Handle<InputField> input;
    /// The last whole number read from the field.
    int levelToLoad = 0;
};

class UserTasksTesting final : public Component {
public:
    static void Describe(Description<UserTasksTesting>& type);
    /// Logs the design of the first task that the profile was read with, if there is one.
    void Test();

    /// The profile it last looked at.
    const CurrentUser* user = nullptr;
};

class DeletePrefsButton final : public Component {
public:
    static void Describe(Description<DeletePrefsButton>& type);

    void DeletePrefs();
};

class DebugPanelManager final : public Component {
public:
    static void Describe(Description<DebugPanelManager>& type);

    void ShowHidePanel();

    Handle<Object> DevPanelStuff;
};

}  // namespace lark
