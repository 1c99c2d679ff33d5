#pragma once

#include <string>

#include "core/localization_assistant.h"
#include "engine/scene/component.h"

namespace lark {

/// Keeps the `Text` of its object showing a phrase, or a fixed text, with its placeholders filled (placeholders.h).
/// With neither a key nor a text it leaves the `Text` to others.
class QuorvLabel final : public Component, public ILocalized {
public:
    static void Describe(Description<QuorvLabel>& type);

    void SetKey(std::string_view phraseKey);
    /// Keeps what is shown when a placeholder has no value yet.
    void Refresh();
    std::vector<std::string> RequriedLocalizationKeys() const override;

    std::string key;
    std::string text;     ///< Shown when there is no key.
    float delay = 0.03f;  ///< Seconds of game time between two looks at the placeholders.

    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void OnFrame() override;

private:
    float lastTime = 0;
    bool hasPlaceholders_ = false;
};

}  // namespace lark
