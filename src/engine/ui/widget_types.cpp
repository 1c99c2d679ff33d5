/*
 * Registers the engine's interface components in three batches: widgets, then what groups, masks
 * or catches touches, then layouts. A new component needs its header and its name here, or this
 * function leaves it unknown to scene files.
 */
#include "engine/ui/widget_types.h"

#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/fit_text.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace lark {

void RegisterWidgetTypes() {
    RegisterTypes<Button, Toggle, Slider, InputField, ProgressBar, ScrollView>();
    RegisterTypes<CanvasGroup, HitArea, Mask>();
    RegisterTypes<RowLayout, ColumnLayout, GridLayout, FitText>();
}

}  // namespace lark
