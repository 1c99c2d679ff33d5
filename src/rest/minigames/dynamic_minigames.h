/*
 * Declares a component through which the game fetches mini-games and reports targets. A public
 * GET_ or POST_ call sets the error count to 0 and starts the matching private sequence, which
 * names one of the Get methods to read the reply. Those methods fill the public result and error
 * members, so callers find the outcome there once the sequence has got its reply.
 */
#pragma once

#include "rest/frame/exchange.h"
#include "rest/records/minigame_records.h"

namespace lark::Pelmo {

// Sent with a target as the form field "gameType", in the text that FieldOf gives for it.
enum class GAME_TYPE { ANSWER_LIFE };

/// The catalogue of mini-games, the player's own ones, and the targets reached in them.
class DynamicMinigames final : public Component {
public:
    static constexpr int MAX_ERROR_COUNT = 5;
    // One count for the whole component: any public request sets it to 0, even while the sequence
    // of another is still running.
    int errorCount = 0;
    // Static, so shared by all instances: a handler cannot tell from the event alone which
    // component or which request it belongs to.
    static inline OnSyncSuccesfull SyncSuccessfull;
    static inline OnSyncSuccesfull SyncError;

    DynamicMinigames();

    void GET_RetrieveMinigamesCatalogue() {
        // Reset here and not in the sequence, so that running the sequence again does not start
        // the count afresh.
        errorCount = 0;
        StartSequence(IERetrieveMinigamesCatalogue());
    }
    void GET_RetrieveMinigameCatalogueByID(std::string_view minigameID) {
        errorCount = 0;
        // A string_view does not turn into a std::string by itself; the explicit copy also frees
        // the sequence's argument from the caller's buffer.
        StartSequence(IERetrieveMinigameCatalogueByID(std::string(minigameID)));
    }
    void GET_RetrieveUserDynamicMinigames() {
        errorCount = 0;
        StartSequence(IERetrieveUserDynamicMinigames());
    }
    void GET_RetrieveUserDynamicMinigameByID(std::string_view minigameID) {
        errorCount = 0;
        StartSequence(IERetrieveUserDynamicMinigameByID(std::string(minigameID)));
    }
    void POST_TargetDynamicMinigame(const std::string& targetID, GAME_TYPE gameType) {
        errorCount = 0;
        StartSequence(IETargetDynamicMinigame(targetID, gameType));
    }

    // True only if the reply was accepted and the write of its text to the file gave true as well.
    bool GetMinigamesCatalogue(std::string_view json);
    bool GetMinigameCatalogueByID(std::string_view json);
    bool GetUserDynamicMinigames(std::string_view json);
    bool GetUserDynamicMinigameByID(std::string_view json);
    bool GetTargetDynamicMinigame(std::string_view json);

    // The base addresses; a request for a single entry adds "/" and the encoded id to one of the
    // first two.
    const std::string _URI_DynamicMinigames_Catalogue;
    const std::string _URI_UserDynamicMinigames;
    const std::string _URI_TargetDynamicMinigame;

    // Of the last good reply of each kind.
    std::vector<JsonResponse_RetrieveMinigamesCatalogueSuccessful> CatalogoMinijuegos;
    // Holds one entry whatever its id, so asking for another mini-game replaces it.
    JsonResponse_RetrieveMinigamesCatalogueSuccessful MinijuegoByID;
    std::vector<JsonResponse_RetrieveUserDynamicMinigamesSucessfull> CatalogoUserDynamicMinigames;
    JsonResponse_RetrieveUserMinigamesByID UserDynamicMinigameByID;
    JsonResponse_TargetDynamicMinigame TargetDynamicMinigame;

    // Of the last reply of each kind.
    JsonResponse_ErrorOnRetrieveMinigamesCatalogue errorCatalogoMinijuegos, errorMinijuegoByID,
        errorUserDynamicMinigames, errorUserDynamicMinigameByID, errorTargetDynamicMinigame;

private:
    Sequence IERetrieveMinigamesCatalogue();
    Sequence IERetrieveMinigameCatalogueByID(std::string minigameID);
    Sequence IERetrieveUserDynamicMinigames();
    Sequence IERetrieveUserDynamicMinigameByID(std::string minigameID);
    Sequence IETargetDynamicMinigame(std::string targetID, GAME_TYPE gameType);
};

}  // namespace lark::Pelmo
