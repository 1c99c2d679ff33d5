/*
 * Keeps the list of emitted content in order of emission. `Add` appends with a rising serial,
 * `Kill` takes entries out, and `ListedAfter` hands the type indexes what they have not yet seen.
 */
#include "core/live_content.h"

#include "engine/run_reset.h"

namespace lark {
namespace {

// The serial goes on ascending, so that no type's index takes a new run's content for content it has seen.
const RunReset kForgetContent{[] { ILiveContent::KillEverything(); }};

}  // namespace

bool ILiveContent::EqualContent(const ILiveContent* other) const {
    if (!other) return false;
    if (other == this) return true;
    if (original_ && other->original_) return original_ == other->original_;
    // At least one of the two has no template, so they match only if one is the other's template.
    return other->original() == &object() || original() == &other->object();
}

void ILiveContent::Add(ILiveContent& obj) {
    // Content added from within `Initialize` is listed first with a lower serial, so the serial is
    // taken only afterwards to keep the list ascending.
    obj.Initialize();
    obj.isListed_ = true;
    obj.serial_ = ++lastSerial_;
    all_.emplace_back(obj);
}

void ILiveContent::Kill() {
    // The flag is set before `OnKill` runs, so a `Kill` from that hook returns at once.
    if (IsDestroyed() || std::exchange(isKilled_, true)) return;
    isListed_ = false;
    std::erase_if(all_, [this](Handle<ILiveContent> content) { return !content || content.get() == this; });
    OnKill();
    object().Destroy();
}

void ILiveContent::KillEverything() {
    // Walks a copy, because each `Kill` erases from `all_`.
    for (ILiveContent& content : Alive(std::vector(all_))) content.Kill();
    for (ILiveContent& content : Alive(all_)) content.isListed_ = false;
    all_.clear();
}

std::span<const Handle<ILiveContent>> ILiveContent::ListedAfter(uint64_t serial) {
    // Searches from the back to the last live entry already seen: with serials 3, 5 and 8, asking
    // after 5 yields only 8. Dead handles have no serial to read, so some may be in the result.
    size_t first = all_.size();
    while (first > 0 && (!all_[first - 1] || all_[first - 1]->serial_ > serial)) --first;
    return std::span(all_).subspan(first);
}

}  // namespace lark
