#pragma once

namespace lark {

/// What is done once a run, before the first scene is loaded.
void RunStartHooks();

}  // namespace lark
