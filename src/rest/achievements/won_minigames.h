#pragma once

#include "rest/achievements/id_sender.h"

namespace lark::Pelmo {

class WinMinigame final : public IdSender<WinMinigame, JsonFormat_Minigame> {
public:
    WinMinigame();

    /// Sends `idMinigame` as it is now.
    void SyncNewMinigame() { Send({idMinigame}); }

    static inline int idMinigame = 0;
};

/// Merges the won mini-games that the back end has recorded into the mirror file.
class WonMinigames final : public SyncEndpoint<WonMinigames> {
public:
    void SyncWonMinigamesFromDB() { StartSequence(IESyncWonMinigames()); }
    bool GetMinigameData(std::string_view json);

private:
    Sequence IESyncWonMinigames();
};

}  // namespace lark::Pelmo
