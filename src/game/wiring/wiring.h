#pragma once

namespace lark {

/// Connects every port to the floor that fills it.
void WirePorts();

// One for each floor that fills ports, in a file of its own beside this one.
void WireApp();
void WireSession();
void WireAnalytics();
void WireAccount();
void WireRooms();
void WireStory();
void WireStore();
void WireTasks();
void WireLives();

}  // namespace lark
