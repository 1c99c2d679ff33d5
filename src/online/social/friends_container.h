#pragma once

#include "core/localization_assistant.h"
#include "engine/scene/component.h"

namespace lark {

class Text;

/// The count of the friends panel: the rows under `Container`.
class FriendsContainer final : public Component, public ILocalized {
public:
    static void Describe(Description<FriendsContainer>& type);

    void Show();
    void OnEnable() override { Show(); }
    std::vector<std::string> RequriedLocalizationKeys() const override { return {}; }

    Handle<Text> text;
    Handle<Object> Container;
};

}  // namespace lark
