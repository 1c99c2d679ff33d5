#pragma once

#include "engine/render/drawable.h"
#include "engine/render/paint.h"

namespace lark {

/// A drawable made of sprites, which can add light and be recoloured.
class Painted : public Drawable {
public:
    static void Describe(Description<Painted>& type);

    /// "_Hue", "_Saturation" and "_Value" make up `shift`.
    void SetFloat(std::string_view name, float value) override;

    bool additive = false;
    HsvShift shift;

protected:
    Paint PaintIn(const DrawState& state) const { return {color * state.tint, additive, shift}; }
};

}  // namespace lark
