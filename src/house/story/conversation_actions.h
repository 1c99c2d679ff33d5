#pragma once

#include <string>

#include "engine/scene/component.h"

namespace lark {

/// Something that happens as a line shows. An action whose target is not in the scene does nothing.
class IConversationAction : public Component {
public:
    virtual void Execute() = 0;
};

class CompleteTutorialConversation final : public IConversationAction {
public:
    void Execute() override;
};

class ShowConversationCanvas final : public IConversationAction {
public:
    void Execute() override;
};

/// The house stays blocked: follow it with `EnableAllItems`.
class HideConversationCanvas final : public IConversationAction {
public:
    void Execute() override;
};

class ShowArrowCanvas final : public IConversationAction {
public:
    void Execute() override;
};

class HideArrowCanvas final : public IConversationAction {
public:
    void Execute() override;
};

class SetArrowPosition final : public IConversationAction {
public:
    static void Describe(Description<SetArrowPosition>& type);

    void Execute() override;

    Vec2 arrowAnchorMin{0.7436004f, 0.1361111f};
    Vec2 arrowAnchorMax{0.8216774f, 0.275f};
    Vec3 arrowRotation{0, 0, -45};  ///< Euler angles in degrees, from pointing down.
    bool showArrow = true;
    bool hideTasksButton = false;
};

class DisableAllItemsExceptSofa final : public IConversationAction {
public:
    static void Describe(Description<DisableAllItemsExceptSofa>& type);

    void Execute() override;

    std::string objectForTutorial = "LivingSofa";
};

/// Gives the house back while the conversation goes on.
class EnableAllItems final : public IConversationAction {
public:
    void Execute() override;
};

class EnableTutorialPart final : public IConversationAction {
public:
    static void Describe(Description<EnableTutorialPart>& type);
    void Execute() override;

    std::string objectForTutorial = "LivingSofa";  ///< Not read.
};

class FinishHouseOneInPrefs final : public IConversationAction {
public:
    void Execute() override;
};

}  // namespace lark
