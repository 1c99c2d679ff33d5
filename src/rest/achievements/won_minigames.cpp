#include "rest/achievements/won_minigames.h"

#include "core/collections.h"
#include "engine/run_reset.h"
#include "rest/files/json_utilities.h"

namespace lark::Pelmo {
namespace {

const RunReset kForgetId{[] { WinMinigame::idMinigame = 0; }};

}  // namespace

WinMinigame::WinMinigame()
    : IdSender({
          .label = "Sync de Minujuego",
          .path = "/api/minigames",
          .headers = Request::Headers::Token,
          .reader = {"GetMinigameData"},
          .writeMirror = JsonUtilities::WriteWonMinigame,
          .readQueue = JsonUtilities::ReadLocalMinigames,
          .enqueue = JsonUtilities::WriteLocalWinMinigame,
          .dequeue = JsonUtilities::RemoveLocalMinigame,
      }) {}

Sequence WonMinigames::IESyncWonMinigames() {
    return Sync({"Sync de minigames", ApiAddress("/api/minigames")}, &WonMinigames::GetMinigameData);
}

bool WonMinigames::GetMinigameData(std::string_view json) {
    return ReplyReader{"GetMinigameData"}.Accept(json, [](const JsonTree& reply) {
        Utils::ForEach(Read<JsonFormat_WonMinigame>(reply).data, JsonUtilities::WriteWonMinigame);
    });
}

}  // namespace lark::Pelmo
