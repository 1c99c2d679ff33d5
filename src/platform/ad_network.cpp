#include "platform/ad_network.h"

namespace lark::platform {

int AdNetwork::AddListener(Listener listener) {
    listeners_[++lastListener_] = std::move(listener);
    return lastListener_;
}

void AdNetwork::Tell(const Notice& notice) {
    // A listener may remove itself or another.
    for (const auto& [id, listener] : std::map(listeners_)) {
        if (listeners_.contains(id)) listener(notice);
    }
}

}  // namespace lark::platform
