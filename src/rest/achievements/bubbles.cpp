#include "rest/achievements/bubbles.h"

#include "core/collections.h"
#include "engine/run_reset.h"
#include "rest/files/json_utilities.h"

namespace lark::Pelmo {
namespace {

constexpr std::string_view kPath = "/api/bubbles";

const RunReset kForgetId{[] { BurstBubble::idBubble = 0; }};

}  // namespace

BurstBubble::BurstBubble()
    : IdSender({
          .label = "Sync de burbujas",
          .address = &_URI_ANSWER_BUBBLES,
          .testId = &bubbleIdOnlyForTest,
          .headers = Request::Headers::TokenAndAccept,
          .reader = {"GetBubbleData", "Burst Bubble"},
          .writeMirror = JsonUtilities::WriteBurstBubbles,
          .hasQueue = JsonUtilities::HasLocalBubbles,
          .readQueue = JsonUtilities::ReadLocalBubbles,
          .enqueue = JsonUtilities::WriteLocalBurstBubbles,
      }),
      _URI_ANSWER_BUBBLES(ApiAddress(kPath)) {}

BurstedBubbles::BurstedBubbles() : _URI_ANSWER_BUBBLES(ApiAddress(kPath)) {}

Sequence BurstedBubbles::IESyncBurstedBubbles() {
    return Sync({"Sync de burbujas", _URI_ANSWER_BUBBLES}, &BurstedBubbles::GetBubbleData);
}

bool BurstedBubbles::GetBubbleData(std::string_view json) {
    const ReplyReader reader{.name = "GetBubbleData", .errorLabel = "Burst Bubble From DB", .marker = "idBubble"};
    return reader.Accept(json, [](const JsonTree& reply) {
        Utils::ForEach(Read<JsonFormat_BurstedBubble>(reply).data, JsonUtilities::WriteBurstBubbles);
    });
}

}  // namespace lark::Pelmo
