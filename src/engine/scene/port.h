#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/run_reset.h"

namespace lark {

class PortBase {
public:
    PortBase(const PortBase&) = delete;
    PortBase& operator=(const PortBase&) = delete;

    static std::vector<std::string_view> Unconnected() {
        std::vector<std::string_view> names;
        for (const PortBase* port : All()) {
            if (!port->connected_) names.push_back(port->name_);
        }
        return names;
    }

    /// The game connects its ports anew in each run, and a test those that it watches.
    static void DisconnectAll() {
        for (PortBase* port : All()) port->Disconnect();
    }

protected:
    explicit PortBase(std::string_view name) : name_(name) { All().push_back(this); }
    ~PortBase() = default;

    virtual void Disconnect() = 0;

    bool connected_ = false;

private:
    static std::vector<PortBase*>& All() {
        static std::vector<PortBase*> ports;
        return ports;
    }

    std::string_view name_;
};

template <class Signature>
class Port;

/// A call from a floor to one above it. The lower floor declares it in its ports.h, and src/game/ connects it:
///
///     inline Port<void()> burnLife{"burnLife"};
///
/// Unconnected, it does nothing and answers a default value.
template <class Answer, class... Args>
class Port<Answer(Args...)> final : public PortBase {
public:
    explicit Port(std::string_view name) : PortBase(name) {}

    void Connect(std::function<Answer(Args...)> target) {
        target_ = std::move(target);
        connected_ = target_ != nullptr;
    }

    Answer operator()(Args... args) const { return connected_ ? target_(std::forward<Args>(args)...) : Answer(); }

private:
    void Disconnect() override { Connect(nullptr); }

    std::function<Answer(Args...)> target_;
};

inline const RunReset kDisconnectPorts{[] { PortBase::DisconnectAll(); }};

}  // namespace lark
