#pragma once

#include "core/localization_assistant.h"
#include "core/main_instance.h"
#include "engine/render/sprite.h"
#include "profile/item_id.h"

namespace lark {

/// The wheel's prizes, one a sector.
class SpinWheelAssistant final : public MainInstance<SpinWheelAssistant>, public ILocalized {
public:
    static constexpr int itemCount = 12;
    static constexpr float kSectorDegrees = 360.f / itemCount;
    static constexpr std::string_view localizationItemFormat = "id/{0}";

    struct Reward {
        enum class Type { Regular, Rare, Unique };

        static void Describe(Description<Reward>& type);

        int index = 0;  ///< Of its sector; set when the wheel is built.
        ItemID item = ItemID::coin;
        Type type = Type::Regular;
        int count = 1;
        float weight = 1;
        /// Shown on its sector and by the copies that fly: none given, none shown.
        Sprite icon;
    };

    static void Describe(Description<SpinWheelAssistant>& type);

    /// Draws a prize and grants it, but refreshes no counter. Null, and nothing granted, when none has any weight.
    const Reward* EmitReward() const;
    std::vector<std::string> RequriedLocalizationKeys() const override;

    std::vector<Reward> rewards;
};

}  // namespace lark
