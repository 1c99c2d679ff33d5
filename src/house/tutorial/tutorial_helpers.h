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

}  // namespace lark
