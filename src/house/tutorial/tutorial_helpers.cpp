/*
 * Describes small tutorial components to the scene, and copies one object's placement to another
 * in each late frame.
 */
#include "house/tutorial/tutorial_helpers.h"

#include "engine/scene/description.h"
#include "engine/ui/button.h"

namespace lark {

void Ref::Describe(Description<Ref>& type) {
    type.Field("Close_btn", &Ref::Close_btn);
}

void HighlightReplicate::Describe(Description<HighlightReplicate>& type) {
    type.Field("m_t", &HighlightReplicate::m_t).Field("m_me", &HighlightReplicate::m_me);
}

void HighlightReplicate::OnLateFrame() {
    // With either handle empty, the highlight stays where it was.
    if (!m_t || !m_me) return;
    const Transform& marked = m_t->transform();
    Transform& highlight = m_me->transform();
    // World position, so that the highlight lands on the mark even under another parent.
    highlight.SetWorldPosition(marked.WorldPosition());
    highlight.rotation = marked.rotation;
    highlight.scale = marked.scale;
}

void TutorialConversation::Describe(Description<TutorialConversation>& type) {
    type.Field("arrow", &TutorialConversation::arrow);
}

}  // namespace lark
