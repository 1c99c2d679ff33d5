#include "engine/sequence/sequences.h"

#include "engine/scene/lifecycle.h"

namespace lark {

struct SequenceRun {
    Sequence sequence;
    Component* owner;  ///< Null once stopped, which an owner sees to before it goes.
    bool outlivesInactivity = false;
    int64_t steppedInFrame = 0;
    bool stepping = false;
};

namespace {

std::vector<std::shared_ptr<SequenceRun>> runs;

}  // namespace

Running Sequences::Start(Component& owner, Sequence sequence, bool outlivesInactivity) {
    if (!owner.object().IsActive() || owner.dying_) return {};

    const auto run = std::make_shared<SequenceRun>(SequenceRun{std::move(sequence), &owner});
    run->outlivesInactivity = outlivesInactivity;
    runs.push_back(run);
    ++owner.sequenceCount_;
    Step(*run);
    return Running(run);
}

void Sequences::Step(SequenceRun& run) {
    bool goesOn = false;
    run.steppedInFrame = Time::Frame();
    run.stepping = true;
    Lifecycle::Guarded(*run.owner, [&] { goesOn = run.sequence.Step(); });
    run.stepping = false;
    if (!goesOn || !run.owner) Stop(run);
}

void Sequences::Stop(SequenceRun& run) {
    if (run.owner) --std::exchange(run.owner, nullptr)->sequenceCount_;
    // A coroutine cannot be destroyed from within: one that stops itself is dropped when its step returns.
    if (!run.stepping) run.sequence = {};
}

void Sequences::StopAll(Component& owner, bool keepThoseThatOutliveInactivity) {
    for (size_t i = runs.size(); i-- > 0 && owner.sequenceCount_ > 0;) {
        SequenceRun& run = *runs[i];
        if (run.owner == &owner && !(keepThoseThatOutliveInactivity && run.outlivesInactivity)) Stop(run);
    }
}

void Sequences::StepAll() {
    // By index, since a step may start more. Those have had their step for this frame.
    for (size_t i = 0; i < runs.size(); ++i) {
        SequenceRun& run = *runs[i];
        if (run.owner && run.steppedInFrame != Time::Frame() && !run.sequence.WaitsForFixedStep()) Step(run);
    }
    std::erase_if(runs, [](const auto& run) { return !run->owner; });
}

void Sequences::StepAllFixed() {
    // Those that this step starts wait for the next. One that then waits for a frame has it in this frame.
    for (size_t i = 0, started = runs.size(); i < started; ++i) {
        SequenceRun& run = *runs[i];
        if (!run.owner || !run.sequence.WaitsForFixedStep()) continue;
        const int64_t steppedInFrame = run.steppedInFrame;
        Step(run);
        run.steppedInFrame = steppedInFrame;
    }
}

bool Running::IsRunning() const {
    const auto run = run_.lock();
    return run && run->owner;
}

void Running::Stop() {
    if (const auto run = run_.lock()) Sequences::Stop(*run);
}

}  // namespace lark
