/*
 * Describes the minigames in two forms: the catalogue, where a minigame holds its questions and
 * each question its answers, and the player's own minigames, which hold a catalogue entry without
 * questions next to a score. The records are declared from the inside out, since a member or list
 * entry needs its type first. All plain values are strings, flags and numbers included.
 */
#pragma once

#include "rest/records/common_records.h"

namespace lark::Pelmo {

// `isAnswer` is text, so it has to be compared with a value and cannot be tested like a bool.
struct JsonResponse_RetrieveMinigamesCatalogueAnswers {
    std::string id, text, isAnswer, minigame_question_id;
    LARK_JSON_MEMBERS(id, text, isAnswer, minigame_question_id)
};

struct JsonResponse_RetrieveMinigamesCatalogueQuestions {
    std::string id, text, dynamic_minigame_catalogue_id;
    std::vector<JsonResponse_RetrieveMinigamesCatalogueAnswers> answers;
    LARK_JSON_MEMBERS(id, text, dynamic_minigame_catalogue_id, answers)
};

struct JsonResponse_RetrieveMinigamesCatalogueSuccessful {
    std::string id, name, maturityDate, duration, isActive, gameType, unitNumber, unitType, nameGameType;
    std::vector<JsonResponse_RetrieveMinigamesCatalogueQuestions> questions;
    LARK_JSON_MEMBERS(id, name, maturityDate, duration, isActive, gameType, unitNumber, unitType, nameGameType,
                      questions)
};

// The same fields as the full catalogue entry except `questions`, so a change to the common ones
// belongs in both.
struct JsonResponse_RetrieveUserDynamicMinigamesCatalogue {
    std::string id, name, maturityDate, duration, isActive, gameType, unitNumber, unitType, nameGameType;
    LARK_JSON_MEMBERS(id, name, maturityDate, duration, isActive, gameType, unitNumber, unitType, nameGameType)
};

// The catalogue entry is a single nested object here, not a list.
struct JsonResponse_RetrieveUserDynamicMinigamesSucessfull {
    std::string id, unitType, score, totalTargets, unitTypeName;
    JsonResponse_RetrieveUserDynamicMinigamesCatalogue dynamic_minigame_catalogue;
    LARK_JSON_MEMBERS(id, unitType, score, totalTargets, unitTypeName, dynamic_minigame_catalogue)
};

struct JsonResponse_RetrieveUserMinigamesByID_Targets {
    std::string id, targetId;
    LARK_JSON_MEMBERS(id, targetId)
};

// Adds the list of targets to what the record above holds.
struct JsonResponse_RetrieveUserMinigamesByID {
    std::string id, unitType, score, totalTargets, unitTypeName;
    JsonResponse_RetrieveUserDynamicMinigamesCatalogue dynamic_minigame_catalogue;
    std::vector<JsonResponse_RetrieveUserMinigamesByID_Targets> targets;
    LARK_JSON_MEMBERS(id, unitType, score, totalTargets, unitTypeName, dynamic_minigame_catalogue, targets)
};

// Unlike the short target entry above, this one also says whether the target was achieved and
// which minigame it belongs to.
struct JsonResponse_TargetDynamicMinigame {
    std::string id, targetId, wasAchieved, dynamic_minigames_id, created_at, updated_at;
    LARK_JSON_MEMBERS(id, targetId, wasAchieved, dynamic_minigames_id, created_at, updated_at)
};

struct JsonResponse_ErrorOnRetrieveMinigamesCatalogue : ErrorReply {};

}  // namespace lark::Pelmo
