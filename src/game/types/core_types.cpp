/*
 * Registers the five core component types so that scene files can name them; RegisterGameTypes
 * runs this group first.
 */
#include "core/content.h"
#include "core/localization_assistant.h"
#include "core/locator.h"
#include "core/object_tag.h"
#include "core/sds_mask.h"
#include "engine/scene/description.h"
#include "game/types/types.h"

namespace lark {

void RegisterCoreTypes() {
    RegisterTypes<Content, LocalizationAssistant, Locator, ObjectTag, SDSMask>();
}

}  // namespace lark
