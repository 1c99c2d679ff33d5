/*
 * Sets one side of its object from the measured size of a text, which may belong to another
 * object, and leaves the other side as it is.
 */
#include "engine/ui/fit_text.h"

#include "engine/scene/description.h"
#include "engine/ui/text.h"

namespace lark {

void FitText::Describe(Description<FitText>& type) {
    type.Field("text", &FitText::text)
        .Field("width", &FitText::width)
        .Field("padding", &FitText::padding)
        .Field("minimum", &FitText::minimum);
}

void FitText::OnCreate() {
    if (!text) text = Require<Text>();
}

void FitText::ListInputs(Inputs& inputs) const {
    if (!text) return;
    inputs.Add(std::hash<std::string>{}(text->text));
    inputs.Add(Vec2{text->transform().LocalRect().Size().x, text->format.size});
}

void FitText::Arrange() {
    if (!text) return;
    const int axis = width ? 0 : 1;
    // For a width the text is measured unwrapped, for a height at the width it has now.
    const Vec2 needed = text->PreferredSize(width ? 0 : text->transform().LocalRect().Size().x);
    Vec2 extent = transform().LocalRect().Size();
    // Rounded up, so that the text is not made to shrink or wrap by a rounding error.
    extent[axis] = std::max(std::floor(needed[axis]) + 1 + 2 * padding, minimum);
    transform().SetExtent(extent);
}

}  // namespace lark
