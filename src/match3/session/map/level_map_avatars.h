#pragma once

#include "engine/scene/component.h"

namespace lark {

/// The faces of the players who have come as far as one level.
class LevelMapAvatars final : public Component {
public:
    static void Describe(Description<LevelMapAvatars>& type);

    /// Shows as many as it has places for, and removes the places that stay empty.
    void Set(const std::vector<std::string>& userIDs);

    std::vector<Handle<Object>> avatars;
};

}  // namespace lark
