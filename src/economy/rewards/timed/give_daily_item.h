#pragma once

#include "engine/scene/component.h"
#include "profile/item_id.h"

namespace lark {

class TimerReward;

/// For trying timed gifts out: the R key asks for one, and the answer is logged. It takes back the claim that each
/// tick gives, so left in a scene it is no source of free items.
class GiveDailyItem final : public Component {
public:
    static void Describe(Description<GiveDailyItem>& type);

    void OnStart() override;
    void OnFrame() override;

    std::string m_timerName;
    ItemID m_item = ItemID::coin;
    int m_amount = 200;

private:
    TimerReward& Gift() const;
};

}  // namespace lark
