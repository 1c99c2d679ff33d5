#pragma once

#include "engine/scene/component.h"

namespace lark {

/// Finds out today's date from the web page in the setting "time.page", or else from the device.
class OnlineTimeManager final : public Component {
public:
    /// "MM/dd/yyyy", in local time. Empty until the first answer.
    static inline std::string OnlyDate;

    void OnEnable() override;
};

}  // namespace lark
