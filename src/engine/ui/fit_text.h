#pragma once

#include "engine/ui/layout.h"

namespace lark {

class Text;

/// Makes its object as high as a text needs or, with `width`, as wide.
class FitText final : public Layout {
public:
    static void Describe(Description<FitText>& type);

    void OnCreate() override;

    /// By default the object's own.
    Handle<Text> text;
    bool width = false;
    /// Added on both sides.
    float padding = 0;
    float minimum = 0;

private:
    void ListInputs(Inputs& inputs) const override;
    void Arrange() override;
};

}  // namespace lark
