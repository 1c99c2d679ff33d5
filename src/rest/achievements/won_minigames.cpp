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
          .label = "Sync de Minujuego",
          .address = &_URI_WIN_MINIGAMES,
          .testId = &MinigameIdOnlyForTest,
          .headers = Request::Headers::Token,
          .reader = {"GetMinigameData"},
          .writeMirror = JsonUtilities::WriteWonMinigame,
          .hasQueue = JsonUtilities::HasLocalMinigames,
          .readQueue = JsonUtilities::ReadLocalMinigames,
          .enqueue = JsonUtilities::WriteLocalWinMinigame,
      }),
      _URI_WIN_MINIGAMES(ApiAddress(kPath)) {}

WonMinigames::WonMinigames() : _URI_WON_GAMES(ApiAddress(kPath)) {}

Sequence WonMinigames::IESyncWonMinigames() {
    return Sync({"Sync de minigames", _URI_WON_GAMES}, &WonMinigames::GetMinigameData);
}

bool WonMinigames::GetMinigameData(std::string_view json) {
    return ReplyReader{.name = "GetMinigameData", .marker = "idMinigame"}.Accept(json, [](const JsonTree& reply) {
        Utils::ForEach(Read<JsonFormat_WonMinigame>(reply).data, JsonUtilities::WriteWonMinigame);
    });
}

}  // namespace lark::Pelmo
