#include "engine/scene/found_components.h"

#include "engine/run_reset.h"

namespace lark {
namespace {

/// Each lives as long as the process, as a static of the function that asks.
std::vector<FoundComponentsBase*>& Kept() {
    static std::vector<FoundComponentsBase*> kept;
    return kept;
}

const RunReset kForgetFound{[] { FoundComponentsBase::ObjectMoved(); }};

}  // namespace

FoundComponentsBase::FoundComponentsBase() {
    Kept().push_back(this);
}

void FoundComponentsBase::ComponentCameOrWent(const Component& component) {
    for (FoundComponentsBase* kept : Kept()) {
        if (kept->isFresh_ && kept->Finds(component)) kept->isFresh_ = false;
    }
}

}  // namespace lark
