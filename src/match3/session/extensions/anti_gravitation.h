#pragma once

#include "core/side.h"
#include "match3/session/level/level_extension.h"

namespace lark {

/// Gives every cell its own directions of fall. In a cell without an entry, a chip stays put.
class AntiGravitation final : public ILevelExtension {
public:
    static void Describe(Description<AntiGravitation>& type);

    static std::vector<Side> SidesAt(int2 position, const LevelExtensionInfo& gravity);

    void Setup(const LevelExtensionInfo& gravity) override;

    Handle<Object> GravParticle;  ///< A template of an arrow that points right.
};

}  // namespace lark
