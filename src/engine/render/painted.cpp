/*
 * Offers the additive flag and the colour shift, which PaintIn hands on to the shapes, as
 * described fields and as material properties set by name.
 */
#include "engine/render/painted.h"

#include "engine/scene/description.h"

namespace lark {

void Painted::Describe(Description<Painted>& type) {
    // The last three fields lie inside shift, where a plain member pointer cannot reach, hence the
    // accessors.
    type.Base<Drawable>()
        .Field("additive", &Painted::additive)
        .Field("hue", [](Painted& self) -> auto& { return self.shift.hue; })
        .Field("saturation", [](Painted& self) -> auto& { return self.shift.saturation; })
        .Field("value", [](Painted& self) -> auto& { return self.shift.value; });
}

void Painted::SetFloat(std::string_view name, float value) {
    if (name == "_Hue") {
        shift.hue = value;
    } else if (name == "_Saturation") {
        shift.saturation = value;
    } else if (name == "_Value") {
        shift.value = value;
    } else {
        Drawable::SetFloat(name, value);
    }
}

}  // namespace lark
