#pragma once

#include "engine/scene/component.h"

namespace lark {

class Button;

/// Steps round the languages that the phrase table offers.
class LanguageSelector final : public Component {
public:
    static void Describe(Description<LanguageSelector>& type);

    /// Forwards when `direction` is positive, else back.
    void Select(int direction);

    Handle<Button> next;
    Handle<Button> previous;

    void OnCreate() override;
};

}  // namespace lark
