#pragma once

#include <filesystem>

#include "tool/campaign/draft.h"
#include "tool/driver.h"

namespace lark::tool {

/// Makes levels from briefs and the drawings in tools/campaign/. The same drawings and brief give the same level.
class Composer {
public:
    static constexpr int kMostAttempts = 60;

    explicit Composer(const std::filesystem::path& folder);

    /// Tries shapes, patterns and weights until the best player finds one of a pleasant length. Throws `Failure` when
    /// none is.
    Draft Compose(const Brief& brief, Driver& driver) const;

    /// Nothing when the motifs don't fit the shape of this attempt.
    std::optional<Draft> Sketch(const Brief& brief, int attempt) const;

private:
    const Drawing& ShapeFor(const Brief& brief, int attempt) const;

    std::vector<Drawing> shapes_;
    std::vector<Drawing> patterns_;
};

}  // namespace lark::tool
