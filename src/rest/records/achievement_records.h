/*
 * Holds the replies for answers, bubbles and minigames, and the entries of the slot files, which
 * start out marked as free.
 */
#pragma once

#include "rest/records/common_records.h"

namespace lark::Pelmo {

/// Marks an unused slot of a slot file.
inline constexpr std::string_view kFreeSlot = "-1";

struct JsonResponse_AnswerQuestionSuccessful {
    std::string id, idQuestion, answer, user_id;
    LARK_JSON_MEMBERS(id, idQuestion, answer, user_id)
};

// A new entry has "-1" in `answer` and an empty `idQuestion`, so it is `answer` that tells whether
// the slot is free.
struct JsonFormat_Answer {
    std::string idQuestion;
    std::string answer{kFreeSlot};
    LARK_JSON_MEMBERS(idQuestion, answer)
};

// Keeps its entries under "answers", while JsonFormat_AnsweredQuestions keeps the same kind of
// entry under "data".
struct JsonFormat_SaveAnswers {
    std::vector<JsonFormat_Answer> answers;
    LARK_JSON_MEMBERS(answers)
};

struct JsonResponse_BurstBubbleSuccessful {
    std::string id, idBubble, user_id;
    LARK_JSON_MEMBERS(id, idBubble, user_id)
};

// With no other field to carry the mark, the id itself is "-1" in a free slot.
struct JsonFormat_Bubble {
    std::string idBubble{kFreeSlot};
    LARK_JSON_MEMBERS(idBubble)
};

struct JsonResponse_WinMinigameSuccessful {
    std::string id, idMinigame, user_id;
    LARK_JSON_MEMBERS(id, idMinigame, user_id)
};

struct JsonFormat_Minigame {
    std::string idMinigame{kFreeSlot};
    LARK_JSON_MEMBERS(idMinigame)
};

using JsonFormat_AnsweredQuestions = DataList<JsonFormat_Answer>;
using JsonFormat_BurstedBubble = DataList<JsonFormat_Bubble>;
using JsonFormat_WonMinigame = DataList<JsonFormat_Minigame>;

LARK_ERROR_RECORD(JsonResponse_ErrorOnAnswerQuestion);
LARK_ERROR_RECORD(JsonResponse_ErrorOnBurstBubble);
LARK_ERROR_RECORD(JsonResponse_ErrorOnWinMinigame);

}  // namespace lark::Pelmo
