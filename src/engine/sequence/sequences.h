#pragma once

#include "engine/sequence/running.h"

namespace lark {

class Component;

/// Steps the sequences that components have started, in the order they were started. Only the engine uses it.
class Sequences {
public:
    static Running Start(Component& owner, Sequence sequence);
    static void Stop(SequenceRun& run);
    static void StopAll(Component& owner);
    static void StepAll();
    /// Steps those that wait for a fixed step.
    static void StepAllFixed();

private:
    static void Step(SequenceRun& run);
};

}  // namespace lark
