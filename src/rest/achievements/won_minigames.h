#pragma once

#include "rest/achievements/id_sender.h"

namespace lark::Pelmo {

class WinMinigame final : public IdSender<WinMinigame, JsonFormat_Minigame> {
public:
    static constexpr int MAX_ERROR_COUNT = 5;
    int errorCount = 0;
    static inline OnSyncSuccesfull SyncSuccessfull;
    static inline OnSyncSuccesfull SyncError;

    WinMinigame();

    /// Sends `idMinigame` as it is now.
    void SyncNewMinigame() { Send({idMinigame}); }
    /// Copies an accepted mini-game into the mirror file; `sent` is the mini-game that the reply answers.
    bool GetMinigameData(std::string_view json, Achievement sent = {idMinigame}) { return ReadReply(json, sent); }

    static inline int idMinigame = 0;
    const std::string _URI_WIN_MINIGAMES;
    std::string MinigameIdOnlyForTest = "1";

private:
    Sequence IESyncNewMinigame(Achievement entry) { return Deliver(entry, &WinMinigame::GetMinigameData); }
    Sequence SendOne(Achievement entry) override { return IESyncNewMinigame(entry); }
};

/// Merges the won mini-games that the back end has recorded into the mirror file.
class WonMinigames final : public Component {
public:
    static constexpr int MAX_ERROR_COUNT = 5;
    int errorCount = 0;
    static inline OnSyncSuccesfull SyncSuccessfull;
    static inline OnSyncSuccesfull SyncError;

    WonMinigames();
    void SyncWonMinigamesFromDB() { StartSequence(IESyncWonMinigames()); }
    bool GetMinigameData(std::string_view json);

    const std::string _URI_WON_GAMES;

private:
    Sequence IESyncWonMinigames();
};

}  // namespace lark::Pelmo
