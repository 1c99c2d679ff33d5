#pragma once

#include <string>
#include <variant>

namespace lark {

/// The outcome of an online operation.
template <class T = std::monostate>
struct Result {
    bool IsSuccess() const { return error.empty(); }

    std::string error;
    T result{};
};

}  // namespace lark
