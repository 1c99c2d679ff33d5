#pragma once

#include "rest/frame/endpoint.h"
#include "rest/records/minigame_records.h"

namespace lark::Pelmo {

enum class GAME_TYPE { ANSWER_LIFE };

/// The catalogue of mini-games, the player's own ones, and the targets reached in them.
class DynamicMinigames final : public SyncEndpoint<DynamicMinigames> {
public:
    DynamicMinigames();

    void GET_RetrieveMinigamesCatalogue() { StartAfresh(IERetrieveMinigamesCatalogue()); }
    void GET_RetrieveMinigameCatalogueByID(std::string_view minigameID) {
        StartAfresh(IERetrieveMinigameCatalogueByID(minigameID));
    }
    void GET_RetrieveUserDynamicMinigames() { StartAfresh(IERetrieveUserDynamicMinigames()); }
    void GET_RetrieveUserDynamicMinigameByID(std::string_view minigameID) {
        StartAfresh(IERetrieveUserDynamicMinigameByID(minigameID));
    }
    void POST_TargetDynamicMinigame(const std::string& targetID, GAME_TYPE gameType) {
        StartAfresh(IETargetDynamicMinigame(targetID, gameType));
    }

    bool GetMinigamesCatalogue(std::string_view json);
    bool GetMinigameCatalogueByID(std::string_view json);
    bool GetUserDynamicMinigames(std::string_view json);
    bool GetUserDynamicMinigameByID(std::string_view json);
    bool GetTargetDynamicMinigame(std::string_view json);

    const std::string _URI_DynamicMinigames_Catalogue;
    const std::string _URI_UserDynamicMinigames;
    const std::string _URI_TargetDynamicMinigame;

    // Of the last good reply of each kind.
    std::vector<JsonResponse_RetrieveMinigamesCatalogueSuccessful> CatalogoMinijuegos;
    JsonResponse_RetrieveMinigamesCatalogueSuccessful MinijuegoByID;
    std::vector<JsonResponse_RetrieveUserDynamicMinigamesSucessfull> CatalogoUserDynamicMinigames;
    JsonResponse_RetrieveUserMinigamesByID UserDynamicMinigameByID;
    JsonResponse_TargetDynamicMinigame TargetDynamicMinigame;

    // Of the last reply of each kind.
    JsonResponse_ErrorOnRetrieveMinigamesCatalogue errorCatalogoMinijuegos, errorMinijuegoByID,
        errorUserDynamicMinigames, errorUserDynamicMinigameByID, errorTargetDynamicMinigame;

private:
    Sequence IERetrieveMinigamesCatalogue();
    Sequence IERetrieveMinigameCatalogueByID(std::string_view minigameID);
    Sequence IERetrieveUserDynamicMinigames();
    Sequence IERetrieveUserDynamicMinigameByID(std::string_view minigameID);
    Sequence IETargetDynamicMinigame(const std::string& targetID, GAME_TYPE gameType);
};

}  // namespace lark::Pelmo
