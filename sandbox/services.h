#pragma once

#include <array>

namespace lark::sandbox {

class Backend;
struct RestAccess;

/// The REST back end, with its notification host and its translation service.
void AddRest(Backend& backend, const RestAccess& access);

// Each other service is one file in services/, and keeps to the paths under its own name.

void AddAds(Backend& backend);
void AddSocialNetwork(Backend& backend);
void AddGameBackEnd(Backend& backend);
void AddAnalytics(Backend& backend);
void AddStore(Backend& backend);

inline constexpr std::array kServices{
    AddAds, AddSocialNetwork, AddGameBackEnd, AddAnalytics, AddStore,
};

}  // namespace lark::sandbox
