#pragma once

#include "engine/scene/component.h"

namespace lark {

class IBooster;
class Image;

/// Beside a `BoosterButton`, makes it the tray's surprise, which trades one surprise for a booster drawn by lot. The
/// player keeps a prize that is put back.
class SurpriseDraw final : public Component {
public:
    static void Describe(Description<SurpriseDraw>& type);

    /// Makes the trade, and answers the prize's template.
    Handle<IBooster> Open();

    std::vector<Handle<IBooster>> prizes;
    /// The template of the picture that springs out of the button and flies to `Referece`.
    Handle<Image> RewardPrefab;
    Handle<Object> Referece;

private:
    void OnDisable() override;

    Sequence RewardCoroutine();

    Handle<Object> reward_;
};

}  // namespace lark
