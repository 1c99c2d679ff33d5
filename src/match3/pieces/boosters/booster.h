#pragma once

#include "core/localization_assistant.h"
#include "engine/render/sprite.h"
#include "match3/pieces/visuals/animated_content.h"
#include "profile/item_id.h"

namespace lark {

class StrikeEffect;

/// An aid that the player spends from the profile to change the board. Whoever starts it charges one of its item; some
/// also take one in their own sequence. A live copy stands at the board's origin.
class IBooster : public AnimatedContent, public ILocalized {
public:
    static void Describe(Description<IBooster>& type);

    // Its phrases, {0} being the name of its item.
    static constexpr std::string_view editLocalizationPattern = "booster/item/{0}/";
    static constexpr std::string_view titleLocalizationKey = "booster/item/{0}/title";
    static constexpr std::string_view descriptionLocalizationKey = "booster/item/{0}/description";
    static constexpr std::string_view firstMessageKeyFormat = "booster/item/{0}/1message";

    virtual Sequence Logic() = 0;

    std::string Title() const { return localized ? Phrase(KeyOf(titleLocalizationKey)) : title; }
    std::string Explanation() const { return localized ? Phrase(KeyOf(descriptionLocalizationKey)) : description; }
    /// Its first message: nothing in the game shows it.
    virtual std::string FirstMessage() const { return Phrase(FirstMessageLocalizedKey()); }
    std::string FirstMessageLocalizedKey() const { return KeyOf(firstMessageKeyFormat); }

    /// How many the player has.
    int Count() const;

    /// Takes its animator and its sound, as live content starts.
    void Initialize() override;

    std::vector<std::string> RequriedLocalizationKeys() const override;
    std::vector<std::string> GetAnimationNames() const override { return {}; }

    ItemID itemID{};
    Sprite icon;
    bool localized = true;
    // Shown unless it is `localized`.
    std::string title;
    std::string description;

protected:
    /// The key of one of its phrases: a word after its common prefix.
    std::string Key(std::string_view phrase) const;
    /// One of the formats above, for its item.
    std::string KeyOf(std::string_view format) const;

    /// Its animator and sound are taken as it starts, not as it is placed.
    void OnPlace() override {}

    /// Plays a strike that `Arrivals` then waits for.
    void Send(StrikeEffect& strike);
    auto Arrivals() {
        // Through a handle: one chosen in the menu outlives the menu's page, and may go with its level meanwhile.
        return While([self = Handle<IBooster>(*this)] { return self && self->strikesInFlight_ > 0; });
    }

private:
    int strikesInFlight_ = 0;
};

/// Acts at once.
class ISingleUseBooster : public IBooster {};

/// Can be put back, at no cost, until it acts.
class IMultipleUseBooster : public IBooster {
public:
    void Initialize() override { canceled = false; }

    void Cancel() { canceled = true; }
    bool IsCanceled() const { return canceled; }
    /// Whether its sequence has yet to learn where to act.
    virtual bool IsAiming() const { return false; }

private:
    bool canceled = false;
};

}  // namespace lark
