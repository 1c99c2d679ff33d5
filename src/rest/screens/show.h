#pragma once

#include "app/pages/c_panel.h"

namespace lark::Pelmo {

inline constexpr float kBannerSeconds = 3;

/// Shows or hides a page or a banner, with its clips if it is a `CPanel`.
inline void Show(Handle<Object> object, bool shown) {
    if (!object) return;
    if (CPanel* panel = object->Get<CPanel>()) return panel->SetVisible(shown);
    object->SetActive(shown);
}

}  // namespace lark::Pelmo
