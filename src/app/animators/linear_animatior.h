#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace lark {

/// Swings its object about the pose it starts in. Each channel is "amplitude frequency" or "amplitude frequency
/// phase", with the frequency in radians a second: `<LinearAnimatior posY="12 3" rotZvelocity="20"/>`.
class LinearAnimatior final : public Component {
public:
    struct Wave {
        float ampl;
        float freq;
        float phase;  ///< Radians for a position or a size, seconds for the rotation and the alpha.
    };

    static void Describe(Description<LinearAnimatior>& type);

    /// Counts from its own start instead of the game's, so that copies fall out of step.
    bool localTime = false;
    bool realTime = true;
    std::optional<Wave> rotZ;
    float rotZvelocity = 0;  ///< Degrees a second.
    std::optional<Wave> sizeX;
    std::optional<Wave> sizeY;
    std::optional<Wave> posX;
    std::optional<Wave> posY;
    std::optional<Wave> alpha;

    void OnStart() override;
    void OnFrame() override;

private:
    float rotationOffset_ = 0;
    Vec2 sizeOffset_{};
    Vec2 positionOffset_{};
    float alphaOffset_ = 1;
    double elapsed_ = 0;
};

bool ParseValue(std::string_view text, LinearAnimatior::Wave& wave);

}  // namespace lark
