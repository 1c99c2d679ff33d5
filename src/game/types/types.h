#pragma once

namespace lark {

/// Lets scene files name every component type of the game.
void RegisterGameTypes();

// One for each floor or folder, in a file of its own beside this one.
void RegisterCoreTypes();
void RegisterRestTypes();
void RegisterProfileTypes();
void RegisterAppTypes();
void RegisterSessionTypes();
void RegisterAnalyticsTypes();
void RegisterAccountTypes();
void RegisterRoomTypes();
void RegisterStoryTypes();
void RegisterDialogueTypes();
void RegisterStoreTypes();
void RegisterTaskTypes();
void RegisterRewardTypes();
void RegisterBoosterTypes();
void RegisterBoardTypes();
void RegisterBlockTypes();
void RegisterSpecialTypes();

}  // namespace lark
