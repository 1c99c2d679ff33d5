#include "rest/achievements/won_minigames.h"

#include "core/collections.h"
#include "engine/run_reset.h"
#include "rest/files/json_utilities.h"

namespace lark::Pelmo {
namespace {

constexpr std::string_view kPath = "/api/minigames";

const RunReset kForgetId{[] { WinMinigame::idMinigame = 0; }};

}  // namespace

WinMinigame::WinMinigame()
    : IdSender({
          .success = "*** Sync de Minujuego correcto , LOG : {0} ",
          .failure = "*** Sync de Minujuego incorrecto , LOG : {0} ",
          .address = &_URI_WIN_MINIGAMES,
          .testId = &MinigameIdOnlyForTest,
          .current = &idMinigame,
          .headers = Request::Headers::Token,
          .reader = {.exception = "*** Exception at GetMinigameData :: ",
                     .refusal = "*** Error at GetMinigameData : {0}"},
          .writeMirror = JsonUtilities::WriteWonMinigame,
          .hasQueue = JsonUtilities::HasLocalMinigames,
          .readQueue = JsonUtilities::ReadLocalMinigames,
          .enqueue = JsonUtilities::WriteLocalWinMinigame,
      }),
      _URI_WIN_MINIGAMES(ApiAddress(kPath)) {}

WonMinigames::WonMinigames() : _URI_WON_GAMES(ApiAddress(kPath)) {}

Sequence WonMinigames::IESyncWonMinigames() {
    return Sync(*this,
                {.success = "*** Sync de minigames correcto , LOG : {0} ",
                 .failure = "*** Sync de minigames incorrecto , LOG : {0} ",
                 .url = _URI_WON_GAMES},
                TriesOf(*this, &WonMinigames::IESyncWonMinigames), &WonMinigames::GetMinigameData);
}

bool WonMinigames::GetMinigameData(std::string_view json) {
    const ReplyReader reader{.exception = "*** Exception at GetMinigameData :: ",
                             .refusal = "*** Error at GetMinigameData : {0}",
                             .marker = "idMinigame"};
    return reader.Accept(json, [](const JsonTree& reply) {
        Utils::ForEach(Read<JsonFormat_WonMinigame>(reply).data, JsonUtilities::WriteWonMinigame);
    });
}

}  // namespace lark::Pelmo
