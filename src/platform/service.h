#pragma once

#include <memory>
#include <stdexcept>

namespace lark::platform {

/// Base of an interface of which a run has one implementation: the real one in the game, a headless one in tests
/// and tools. `Host` installs them all.
template <class T>
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    static T& Get() {
        if (!installed_) throw std::logic_error("A platform service is used before it is installed");
        return *installed_;
    }

    static bool IsInstalled() { return installed_ != nullptr; }

    /// Replaces the present implementation, and returns the new one under its own type.
    template <class Implementation>
    static Implementation& Install(std::unique_ptr<Implementation> implementation) {
        Implementation& result = *implementation;
        installed_ = std::move(implementation);
        return result;
    }

    static void Uninstall() { installed_.reset(); }

private:
    static inline std::unique_ptr<T> installed_;
};

}  // namespace lark::platform
