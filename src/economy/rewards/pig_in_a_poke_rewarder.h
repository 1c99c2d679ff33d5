#pragma once

#include "core/localization_assistant.h"
#include "core/main_instance.h"
#include "engine/render/sprite.h"
#include "profile/item_id.h"

namespace lark {

class Image;
class Text;

/// The surprise sack: one item, drawn by weight and shown on the page "PigInAPoke".
class PigInAPokeRewarder final : public MainInstance<PigInAPokeRewarder>, public ILocalized {
public:
    struct Reward {
        static void Describe(Description<Reward>& type);

        ItemID item = ItemID::coin;
        int count = 1;
        float weight = 1;
        /// Shown on the page as it is: none given, none shown.
        Sprite icon;
    };

    static void Describe(Description<PigInAPokeRewarder>& type);

    /// The phrase key of an item's name.
    static constexpr std::string_view localizationItemFormat = "id/{0}";

    void GetReward();
    std::vector<std::string> RequriedLocalizationKeys() const override;

    std::vector<Reward> rewards;
    Handle<Image> icon;
    Handle<Text> description;
};

}  // namespace lark
