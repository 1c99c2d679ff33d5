#pragma once

#include <string>
#include <string_view>

namespace lark {

/// A field that names a sound effect, or none. A name that would play nothing is a fault of the scene file.
struct EffectName {
    operator std::string_view() const { return text; }

    std::string text;
};

bool ParseValue(std::string_view text, EffectName& name);

}  // namespace lark
