#pragma once

#include "engine/scene/component.h"

namespace lark {

/// The faces of the players who have come as far as one level.
class LevelMapAvatars final : public Component {
public:
    static void Describe(Description<LevelMapAvatars>& type);

    /// Shows each place that holds an avatar image with a player in it, and removes the places left over.
    void Set(const std::vector<std::string>& userIDs);

    std::vector<Handle<Object>> avatars;
};

}  // namespace lark
