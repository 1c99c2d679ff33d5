#pragma once

#include "engine/render/drawable.h"

namespace lark {

class ItemHandler;

/// A rim of light around the piece of furniture whose designs are being tried on. One serves a whole house.
class PreviewHalo final : public Drawable {
public:
    static void Describe(Description<PreviewHalo>& type);

    void Draw(DrawList& list, const DrawState& state) override;
    void OnLateFrame() override;

    float width = 8;  ///< Art units.

private:
    Handle<ItemHandler> item_;
    float strength_ = 0;
};

}  // namespace lark
