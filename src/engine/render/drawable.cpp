#include "engine/render/drawable.h"

#include "engine/scene/description.h"

namespace lark {

void Drawable::Describe(Description<Drawable>& type) {
    type.Field("color", &Drawable::color)
        .Field("alpha", [](Drawable& self) -> auto& { return self.color.a; })
        .Field("sortingLayer", &Drawable::sortingLayer)
        .Field("order", &Drawable::order);
}

}  // namespace lark
