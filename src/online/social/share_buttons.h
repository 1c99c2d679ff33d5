#pragma once

#include "core/localization_assistant.h"
#include "engine/scene/component.h"

namespace lark {

/// At most `limit` UTF-16 units, which is how the network counts: a longer text is cut and ends in "...".
std::string Shorten(std::string_view text, size_t limit);

/// On a button: invites people to the game, after offering to sign in.
class LeaderboardInvite final : public Component, public ILocalized {
public:
    void OnClick();
    std::vector<std::string> RequriedLocalizationKeys() const override;
    void OnCreate() override;
};

/// On a button: posts the level and the score to the player's feed, after offering to sign in.
class ShareButton final : public Component, public ILocalized {
public:
    void OnClick();
    std::vector<std::string> RequriedLocalizationKeys() const override;
    void OnCreate() override;
};

/// Opens the game's group chat.
class DiscordButton final : public Component {
public:
    static void Describe(Description<DiscordButton>& type);

    void OpenDiscordUrl();

    std::string urlToOpen;
};

}  // namespace lark
