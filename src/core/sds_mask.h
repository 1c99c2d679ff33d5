#pragma once

#include "engine/scene/component.h"

namespace lark {

/// Destroys its object in a build that lacks one of the optional modules it needs.
class SDSMask final : public Component {
public:
    static void Describe(Description<SDSMask>& type);

    void OnCreate() override;

    /// Names from `Content::SDSymbols`.
    std::vector<std::string> requirements;
};

}  // namespace lark
