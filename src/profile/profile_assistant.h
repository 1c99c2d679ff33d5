#pragma once

#include "core/delayed_access.h"
#include "core/localization_assistant.h"
#include "core/main_instance.h"
#include "engine/run_reset.h"
#include "profile/item_id.h"

namespace lark {

struct InitialItem {
    static void Describe(Description<InitialItem>& type);

    ItemID type = ItemID::coin;
    int initialCount = 0;
};

/// Reads the profile when its scene starts, and saves it whenever a page is shown. It must stand before everything
/// in the scene that uses the profile when it is created.
class ProfileAssistant final : public MainInstance<ProfileAssistant>, public ILocalized {
public:
    static void Describe(Description<ProfileAssistant>& type);

    /// What a new player has of an item.
    static int FirstStartCount(ItemID item);

    /// For each page that is shown. One tagged "SAVE" also sends the profile to the cloud, at most every 3 seconds.
    /// Pages belong to the shell above; a page is anything that answers `HasTag`.
    template <class Page>
    void TryToSaveProfile(const Page& page) {
        TryToSave(page.HasTag("SAVE"));
    }

    /// Starts again with a new profile, no task done and a new player's lives. Settings and story flags stay.
    void ClearData();
    void UnlockAllLevels();
    void SetUnlimitedLivesHour();
    void SetUnlimitedLivesDay();
    void RefuelLives();
    void IMissYouNotification();

    std::vector<std::string> RequriedLocalizationKeys() const override;
    void OnCreate() override;

    std::vector<InitialItem> firstStartInventory;
    /// While set, showing a page saves nothing.
    bool isConnecting = false;

private:
    void TryToSave(bool pageIsTaggedSave);
    void AddDebugActions();

    static inline DelayedAccess saveAccess{3};
    static inline const RunReset openSaveAccess_{[] { saveAccess.Break(); }};
};

}  // namespace lark
