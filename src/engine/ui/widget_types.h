#pragma once

namespace lark {

/// Lets scene files name the widgets and layouts.
void RegisterWidgetTypes();

}  // namespace lark
