#pragma once

namespace lark {

/// A part of the task system that the start hook sets going.
class IManager {
public:
    virtual void Init() = 0;

protected:
    ~IManager() = default;
};

}  // namespace lark
