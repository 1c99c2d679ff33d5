#pragma once

#include <cstdint>
#include <string>

namespace lark::sandbox {

/// The PNG file of an account's picture: a little bird, in colours that follow from the account's number.
std::string PaintPortrait(int64_t account);

}  // namespace lark::sandbox
