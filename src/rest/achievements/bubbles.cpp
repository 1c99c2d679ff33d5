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
          .success = "*** Sync de burbujas correcto , LOG : {0} ",
          .failure = "*** Sync de burbujas incorrecto , LOG : {0} ",
          .address = &_URI_ANSWER_BUBBLES,
          .testId = &bubbleIdOnlyForTest,
          .current = &idBubble,
          .headers = Request::Headers::TokenAndAccept,
          .reader = {.exception = "*** Exception at GetBubbleData :: ", .refusal = "*** Error at Burst Bubble : {0}"},
          .writeMirror = JsonUtilities::WriteBurstBubbles,
          .hasQueue = JsonUtilities::HasLocalBubbles,
          .readQueue = JsonUtilities::ReadLocalBubbles,
          .enqueue = JsonUtilities::WriteLocalBurstBubbles,
      }),
      _URI_ANSWER_BUBBLES(ApiAddress(kPath)) {}

BurstedBubbles::BurstedBubbles() : _URI_ANSWER_BUBBLES(ApiAddress(kPath)) {}

Sequence BurstedBubbles::IESyncBurstedBubbles() {
    return Sync(*this,
                {.success = "*** Sync de burbujas correcto , LOG : {0} ",
                 .failure = "*** Sync de burbujas incorrecto , LOG : {0} ",
                 .url = _URI_ANSWER_BUBBLES},
                TriesOf(*this, &BurstedBubbles::IESyncBurstedBubbles), &BurstedBubbles::GetBubbleData);
}

bool BurstedBubbles::GetBubbleData(std::string_view json) {
    const ReplyReader reader{.exception = "*** Exception at GetBubbleData :: ",
                             .refusal = "*** Error at Burst Bubble From DB : {0}",
                             .marker = "idBubble"};
    return reader.Accept(json, [](const JsonTree& reply) {
        Utils::ForEach(Read<JsonFormat_BurstedBubble>(reply).data, JsonUtilities::WriteBurstBubbles);
    });
}

}  // namespace lark::Pelmo
