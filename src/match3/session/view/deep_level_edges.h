#pragma once

#include "core/live_content.h"

namespace lark {

/// Marks where the rows in play of a deep level end, and glides with them as the level scrolls.
class DeepLevelEdges final : public ILiveContent {
public:
    static void Describe(Description<DeepLevelEdges>& type);

    void Initialize() override;

    Handle<Object> top;
    Handle<Object> bottom;

private:
    void OnLevelStart();
    void OnLevelEnd();
    Sequence FollowActiveArea();
};

}  // namespace lark
