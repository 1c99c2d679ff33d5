#pragma once

#include "platform/graphics.h"

namespace lark::platform {

/// Attribute locations, the same in every program.
enum VertexAttribute : unsigned { kPositionAttribute, kUvAttribute, kColorAttribute, kEffectAttribute };

/// The program of each shading, built when first used so that the first frame waits for no other.
class ShaderPrograms {
public:
    void Use(Shading shading, glm::ivec2 frameSize);

private:
    struct Program {
        unsigned name = 0;
        int scaleUniform = 0;
        glm::ivec2 frameSize{};
    };

    std::array<Program, static_cast<size_t>(Shading::HueShifted) + 1> programs_;
};

}  // namespace lark::platform
