#pragma once

#include "profile/nrbf/value.h"

namespace lark::nrbf {

/// Writes the tree under an object or an array. Throws `Error` at what is too long or too many for `Read`.
std::string Write(const Value& root);

}  // namespace lark::nrbf
