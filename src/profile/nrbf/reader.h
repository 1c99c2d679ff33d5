#pragma once

#include <span>

#include "profile/nrbf/value.h"

namespace lark::nrbf {

/// Reads a stream into a tree, with every reference replaced by what it names. Throws `Error` at anything malformed
/// or over the limits, and at a class that is not among `knownClasses`, which are named without generic arguments.
Value Read(std::string_view bytes, std::span<const std::string_view> knownClasses);

}  // namespace lark::nrbf
