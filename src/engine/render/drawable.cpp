/*
 * Supplies what drawables have in common: the fields for descriptions, and fallbacks for the
 * material setters, which log a warning with the object's name and change nothing.
 */
#include "engine/render/drawable.h"

#include "engine/scene/description.h"
#include "platform/log.h"

namespace lark {

void Drawable::Describe(Description<Drawable>& type) {
    // "alpha" refers to the same float as the fourth channel of "color", so whichever of the two
    // is written last holds.
    type.Field("color", &Drawable::color)
        .Field("alpha", [](Drawable& self) -> auto& { return self.color.a; })
        .Field("sortingLayer", &Drawable::sortingLayer)
        .Field("order", &Drawable::order);
}

// Reached when a drawable does not override it, or passes on a name that it does not know. The
// value is dropped, and the caller gets no sign of it but the log.
void Drawable::SetFloat(std::string_view name, float /*value*/) {
    Log::Warning("{} has no material property \"{}\" that takes a number", object().name, name);
}

void Drawable::SetColor(std::string_view name, Color /*value*/) {
    Log::Warning("{} has no material property \"{}\" that takes a colour", object().name, name);
}

void Drawable::SetTexture(std::string_view name, Sprite /*value*/) {
    Log::Warning("{} has no material property \"{}\" that takes a texture", object().name, name);
}

void Drawable::SetVector(std::string_view name, Vec2 /*value*/) {
    Log::Warning("{} has no material property \"{}\" that takes a vector", object().name, name);
}

}  // namespace lark
