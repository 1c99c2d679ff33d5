#pragma once

#include "core/localization_assistant.h"
#include "engine/render/sprite.h"
#include "match3/pieces/visuals/animated_content.h"
#include "profile/item_id.h"

namespace lark {

class StrikeEffect;

/// An aid that the player spends from the profile to change the board. It never charges its item: whoever starts it
/// does. A live copy stands in the middle of the board.
class IBooster : public AnimatedContent, public ILocalized {
public:
    static void Describe(Description<IBooster>& type);

    /// The event of its clip and its sound.
    static constexpr std::string_view kUse = "Use";

    virtual Sequence Logic() = 0;

    std::string Title() const { return localized ? Phrase(Key("title")) : title; }
    std::string Explanation() const { return localized ? Phrase(Key("description")) : description; }
    /// What the overlay says as it starts.
    virtual std::string FirstMessage() const { return Phrase(FirstMessageLocalizedKey()); }
    std::string FirstMessageLocalizedKey() const { return Key("1message"); }

    /// How many the player has.
    int Count() const;
    /// One that the player has won or bought is open before its level.
    bool IsUnlocked() const;

    std::vector<std::string> RequriedLocalizationKeys() const override;
    std::vector<std::string> GetAnimationNames() const override { return {std::string(kUse)}; }

    ItemID itemID{};
    Sprite icon;
    int unlockLevel = 1;
    bool localized = true;
    // Shown unless it is `localized`.
    std::string title;
    std::string description;

protected:
    /// The key of one of its phrases.
    std::string Key(std::string_view phrase) const;

    /// Plays a strike that `Arrivals` then waits for.
    void Send(StrikeEffect& strike);
    auto Arrivals() const {
        return While([this] { return strikesInFlight_ > 0; });
    }

private:
    int strikesInFlight_ = 0;
};

/// Acts at once.
class ISingleUseBooster : public IBooster {};

/// Can be put back, at no cost, until it acts.
class IMultipleUseBooster : public IBooster {
public:
    void Initialize() override { canceled_ = false; }

    void Cancel() { canceled_ = true; }
    bool IsCanceled() const { return canceled_; }
    /// Whether its sequence has yet to learn where to act.
    virtual bool IsAiming() const { return false; }

private:
    bool canceled_ = false;
};

}  // namespace lark
