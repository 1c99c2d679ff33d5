#pragma once

#include "engine/scene/component.h"

namespace lark {

class Text;

/// Shows the player's coins.
class CoinsBalance final : public Component {
public:
    static void Describe(Description<CoinsBalance>& type);

    void OnCreate() override;
    void OnEnable() override;

    Handle<Text> coinsText;
};

/// Writes the player's stars into the `Text` of its object, once.
class CurrencyBalance final : public Component {
public:
    void OnStart() override;
};

}  // namespace lark
