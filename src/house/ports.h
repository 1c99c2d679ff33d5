#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/port.h"
#include "profile/item_id.h"

/// What the house needs of the floors above it.
namespace lark::house_ports {

/// The social network's answer: its text, or else what went wrong.
struct GraphResult {
    std::string text;
    std::string error;
};

inline Port<bool()> isOutOfLives{"house_ports::isOutOfLives"};
/// Gives without saving the profile; a life goes through the lives component, which keeps its own count.
inline Port<void(ItemID item, int count)> grantItem{"house_ports::grantItem"};

/// Whether the house account layer's mode is NA or Offline.
inline Port<bool()> isAccountOffline{"house_ports::isAccountOffline"};
inline Port<bool()> isSignedIn{"house_ports::isSignedIn"};
/// A GET on the social network's Graph API. It is answered once, on the main thread.
inline Port<void(std::string_view path, std::function<void(const GraphResult&)> answer)> askGraph{
    "house_ports::askGraph"};

}  // namespace lark::house_ports
