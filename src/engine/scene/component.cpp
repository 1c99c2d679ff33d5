/*
 * Forwards a component's requests to Lifecycle and Sequences, passing itself as the owner; the
 * only state changed here is the enabled flag.
 */
#include "engine/scene/component.h"

#include "engine/scene/description.h"
#include "engine/scene/lifecycle.h"
#include "engine/sequence/sequences.h"

namespace lark {

void Component::DescribeCommon(Description<Component>& type) {
    type.Field("enabled", &Component::enabled_, &Lifecycle::RefreshEnabled)
        .Action("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled) {
    // The flag is stored before the refresh, which is handed the component alone and not the new
    // value.
    enabled_ = enabled;
    Lifecycle::RefreshEnabled(*this);
}

void Component::RemoveFromObject() {
    Lifecycle::Destroy(*this);
}

Running Component::StartSequence(Sequence sequence) {
    return Sequences::Start(*this, std::move(sequence));
}

Running Component::StartSequenceOutlivingInactivity(Sequence sequence) {
    // The extra `true` is all that sets this apart from StartSequence.
    return Sequences::Start(*this, std::move(sequence), true);
}

void Component::StopSequences() {
    Sequences::StopAll(*this);
}

}  // namespace lark
