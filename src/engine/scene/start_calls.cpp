/*
 * Gives the component's three events the field names by which a scene file binds calls to them.
 */
#include "engine/scene/start_calls.h"

#include "engine/scene/description.h"

namespace lark {

void StartCalls::Describe(Description<StartCalls>& type) {
    type.Field("onStart", &StartCalls::onStart)
        .Field("onEnable", &StartCalls::onEnable)
        .Field("onDisable", &StartCalls::onDisable);
}

}  // namespace lark
