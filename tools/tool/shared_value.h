#pragma once

#include <cstring>
#include <new>
#include <type_traits>

#include <sys/mman.h>

#include "tool/script.h"

namespace lark::tool {

/// A value that a process has in common with the children it forks later.
template <class T>
class SharedValue {
public:
    static_assert(std::is_trivially_copyable_v<T>);

    SharedValue() {
        void* memory = mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw Failure("cannot share memory: {}", std::strerror(errno));
        value_ = new (memory) T;
    }
    SharedValue(const SharedValue&) = delete;
    SharedValue& operator=(const SharedValue&) = delete;
    ~SharedValue() { munmap(value_, sizeof(T)); }

    T& operator*() const { return *value_; }
    T* operator->() const { return value_; }

private:
    T* value_;
};

}  // namespace lark::tool
