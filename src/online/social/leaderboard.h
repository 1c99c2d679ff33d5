#pragma once

#include "core/localization_assistant.h"
#include "engine/scene/component.h"

namespace lark {

class Text;
class User;
class UserAvatar;

class LeaderboardItem final : public Component {
public:
    static void Describe(Description<LeaderboardItem>& type);

    /// With the score on the selected level. `place` counts from 0.
    void Set(const User& user, int place);

    /// For the first places, which show no number.
    std::vector<Handle<Object>> crowns;
    Handle<Text> placeLabel;
    Handle<UserAvatar> avatar;
    Handle<Text> scoreLabel;
    Handle<Text> nameLabel;
};

/// Fills its object with everyone who has a score on the selected level, best first, after a row that invites more.
/// Both rows are templates of `Content`.
class Leaderboard final : public Component {
public:
    static void Describe(Description<Leaderboard>& type);

    void OnEnable() override;

private:
    Sequence Loading();
};

}  // namespace lark
