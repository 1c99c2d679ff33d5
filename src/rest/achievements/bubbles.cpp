#include "rest/achievements/bubbles.h"

#include "core/collections.h"
#include "engine/run_reset.h"
#include "rest/files/json_utilities.h"

namespace lark::Pelmo {
namespace {

const RunReset kForgetId{[] { BurstBubble::idBubble = 0; }};

}  // namespace

BurstBubble::BurstBubble()
    : IdSender({
          .label = "Sync de burbujas",
          .path = "/api/bubbles",
          .headers = Request::Headers::TokenAndAccept,
          .reader = {"GetBubbleData", "Burst Bubble"},
          .writeMirror = JsonUtilities::WriteBurstBubbles,
          .readQueue = JsonUtilities::ReadLocalBubbles,
          .enqueue = JsonUtilities::WriteLocalBurstBubbles,
          .dequeue = JsonUtilities::RemoveLocalBubble,
      }) {}

Sequence BurstedBubbles::IESyncBurstedBubbles() {
    return Sync({"Sync de burbujas", ApiAddress("/api/bubbles")}, &BurstedBubbles::GetBubbleData);
}

bool BurstedBubbles::GetBubbleData(std::string_view json) {
    return ReplyReader{"GetBubbleData", "Burst Bubble From DB"}.Accept(json, [](const JsonTree& reply) {
        Utils::ForEach(Read<JsonFormat_BurstedBubble>(reply).data, JsonUtilities::WriteBurstBubbles);
    });
}

}  // namespace lark::Pelmo
