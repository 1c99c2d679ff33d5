/*
 * When its object is created, compares the required module names with those that `Content::main`
 * lists, so `Content` must have been placed before.
 */
#include "core/sds_mask.h"

#include <algorithm>

#include "core/content.h"
#include "engine/scene/description.h"
#include "platform/log.h"

namespace lark {

void SDSMask::Describe(Description<SDSMask>& type) {
    type.Field("requirements", &SDSMask::requirements);
}

void SDSMask::OnCreate() {
    if (!Content::main) return Log::Error("Content manager is not found");
    const auto isEnabled = [](const std::string& name) {
        return std::ranges::count(Content::main->SDSymbols, name) > 0;
    };
    // An empty list of requirements keeps the object.
    if (!std::ranges::all_of(requirements, isEnabled)) object().Destroy();
}

}  // namespace lark
