#pragma once

#include "engine/scene/component.h"

namespace lark {

class Button;

/// Lets a tutorial find the close button of the window that it points into.
class Ref final : public Component {
public:
    static void Describe(Description<Ref>& type);

    Handle<Button> Close_btn;
};

/// Keeps a highlight, `m_me`, on the object that it marks.
class HighlightReplicate final : public Component {
public:
    static void Describe(Description<HighlightReplicate>& type);

    void OnLateFrame() override;

    Handle<Object> m_t;
    Handle<Object> m_me;
};

/// Its object lasts until it is first hidden.
class FTUIDestroy final : public Component {
public:
    void OnDisable() override { object().Destroy(); }
};

/// Offers its rectangle to other components.
class FTUIHelper final : public Component {
public:
    void OnStart() override { Rectposition = object(); }

    Handle<Object> Rectposition;
};

class IConversation {
public:
    virtual void OnConversationStart() {}
    virtual void OnConversationStep() {}
    virtual void OnConversationFinish() {}

protected:
    ~IConversation() = default;
};

/// Shows an arrow when it is told that a conversation has finished.
class TutorialConversation final : public Component, public IConversation {
public:
    static void Describe(Description<TutorialConversation>& type);

    void OnConversationFinish() override { arrow->SetActive(true); }

    Handle<Object> arrow;
};

}  // namespace lark
