#pragma once

namespace lark {

/// Puts static state that belongs to one run of the engine back as a new run finds it. Such state names its reset
/// once, beside its definition:
///
///     const RunReset kForgetContent{[] { ILiveContent::ForgetAll(); }};
///
/// The engine calls every reset as it ends, after its last object is destroyed and while the platform still stands,
/// so that the next engine of the process (the tool's next game, the next test) starts from a clean game. A handle
/// needs none, since it reads as empty once its object is gone; an event needs one only for listeners that are no
/// component.
class RunReset {
public:
    explicit RunReset(void (*reset)());
    RunReset(const RunReset&) = delete;
    RunReset& operator=(const RunReset&) = delete;
    ~RunReset() = default;

    /// In the order in which they were named.
    static void All();
};

}  // namespace lark
