#pragma once

#include "engine/sequence/running.h"

namespace lark {

class Component;

/// Steps the sequences that components have started, in the order they were started. Only the engine uses it.
class Sequences {
public:
    static Running Start(Component& owner, Sequence sequence, bool outlivesInactivity = false);
    static void Stop(SequenceRun& run);
    /// As its object is deactivated, those started to outlive that are kept.
    static void StopAll(Component& owner, bool keepThoseThatOutliveInactivity = false);
    static void StepAll();
    /// Steps those that wait for a fixed step.
    static void StepAllFixed();

private:
    static void Step(SequenceRun& run);
};

}  // namespace lark
