#pragma once

namespace lark {

/// Lets scene files name the engine's own components.
void RegisterEngineTypes();

}  // namespace lark
