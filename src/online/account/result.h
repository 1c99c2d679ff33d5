#pragma once

#include <string>

namespace lark {

/// The outcome of an online operation.
template <class T>
struct Result {
    bool IsSuccess() const { return error.empty(); }

    std::string error;
    T result{};
};

}  // namespace lark
