#pragma once

#include <functional>

#include "files.h"

namespace lark::assets {

/// A short name for a text, the same wherever and whenever it is computed.
std::string Digest(std::string_view text);

/// Finished work, kept by a digest of what it was made from. Any number of threads and checkouts may share one.
class Cache {
public:
    /// Lies in $XDG_CACHE_HOME/larkhollow.
    Cache();

    /// The folder that holds the results of `recipe`, a text that must differ whenever they would.
    /// If there is none yet, `make` fills one, which appears whole or not at all.
    fs::path Get(std::string_view recipe, const std::function<void(const fs::path&)>& make) const;

    /// Forgets what no build has asked for in a fortnight.
    void Prune() const;

private:
    fs::path root_;
};

}  // namespace lark::assets
