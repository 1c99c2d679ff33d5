/*
 * Fills the profile floor's ports with the app's counters, settings, debug panel, pages and
 * notifications. The profile code thus calls up into the app without including its headers.
 */
#include "app/debug/debug_panel.h"
#include "app/labels/item_counter.h"
#include "app/notifications.h"
#include "app/pages/ui_assistant.h"
#include "app/project.h"
#include "game/wiring/wiring.h"
#include "profile/ports.h"
#include "profile/profile_assistant.h"

namespace lark {

void WireApp() {
    profile_ports::refreshItemCounters.Connect(ItemCounter::RefreshAll);
    // An empty optional tells the caller that there is no Project, which a plain 0 could not be
    // told apart from a real setting.
    profile_ports::minutesToRefillLife.Connect(
        [] { return Project::main ? std::optional(Project::main->refilling_time) : std::nullopt; });
    profile_ports::debugLog.Connect(
        [](auto name, auto category, auto value) { DebugPanel::Log(name, category, value); });
    profile_ports::addDebugAction.Connect(DebugPanel::AddDelegate);
    // The keeper is registered as the listener and comes back as self, so the lambda captures
    // nothing.
    profile_ports::listenToShownPages.Connect([](ProfileAssistant& keeper) {
        UIAssistant::onShowPage.Add(
            keeper, [](ProfileAssistant& self, const UIAssistant::Page& page) { self.TryToSaveProfile(page); });
    });
    profile_ports::notification.Connect([](auto id, auto title, auto message, TimeSpan delay) {
        Notifications::Notification(id, title, message, delay);
    });
}

}  // namespace lark
