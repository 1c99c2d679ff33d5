#pragma once

#include "core/localization_assistant.h"
#include "engine/scene/component.h"

namespace lark {

class Text;
class UserAvatar;

class LeaderboardItem final : public Component, public ILocalized {
public:
    struct Entry {
        std::string facebookID;
        std::string name;
        int score = 0;
        bool isCurrentUser = false;
    };

    static void Describe(Description<LeaderboardItem>& type);

    /// `place` counts from 0.
    void Set(const Entry& entry, int place);
    std::vector<std::string> RequriedLocalizationKeys() const override { return {"leaderboard/you"}; }

    /// For the first places, which show no number.
    std::vector<Handle<Object>> crowns;
    Handle<Text> placeLabel;
    Handle<UserAvatar> avatar;
    Handle<Text> scoreLabel;
    Handle<Text> nameLabel;
    Handle<Object> ownMark;
};

/// Fills its object with everyone who has a score on the selected level, best first, after a row that invites more.
class Leaderboard final : public Component {
public:
    static void Describe(Description<Leaderboard>& type);

    void OnCreate() override;
    void OnEnable() override { Rebuild(); }

    Handle<Object> inviteTemplate;
    Handle<LeaderboardItem> itemTemplate;
    /// Shown only while the list has rows.
    Handle<Object> backing;

private:
    void Rebuild();
    Sequence Loading();
};

}  // namespace lark
