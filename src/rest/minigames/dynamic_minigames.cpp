/*
 * Asks the back end for mini-games and targets, and keeps what comes back both in memory and in
 * files. Each request sequence passes Sync an address, its log lines and the Get method that reads
 * the reply. That method has a ReplyReader judge the text, fills its result member if the marker
 * is there, and then has JsonUtilities write the raw text. Memory and file can therefore differ:
 * an accepted reply without the marker changes only the file.
 */
#include "rest/minigames/dynamic_minigames.h"

#include "rest/files/json_utilities.h"
#include "rest/frame/reply_reader.h"

namespace lark::Pelmo {
namespace {

// The id is encoded as a single segment, so that its characters cannot change the structure of the
// address.
std::string EntryAddress(const std::string& address, std::string_view id) {
    return address + '/' + platform::EncodeUrlSegment(id);
}

/// Only a reply that holds `marker` replaces `result`: an empty list, say, is kept in the file but leaves the last
/// one that had something in it.
template <class Result>
bool TakeData(std::string_view json, std::string_view marker, ReplyReader reader, ErrorTarget error, Result& result) {
    // These settings override whatever the caller put in its reader; only the log texts are the
    // caller's to choose. With errorAlone a message beside an empty error does not refuse the
    // reply, and with anyShape a bare list passes as a reply without an error.
    reader.error = error;
    reader.marker = marker;
    reader.errorAlone = true;
    reader.anyShape = true;
    // Not called for {"data":[]}, which lacks the marker: its missing "error" reads as "", so
    // Accept returns true and the result stays as it was.
    return reader.Accept(json, [&](const JsonTree& reply) {
        // A new result, empty when the reply holds no "data".
        Result fresh{};
        // This throws if "data" has the wrong shape, such as an object where a list is wanted. The
        // result is assigned only afterwards, so it is never left half filled.
        ReadIfPresent(reply["data"], fresh);
        result = std::move(fresh);
    });
}

}  // namespace

DynamicMinigames::DynamicMinigames()
    : _URI_DynamicMinigames_Catalogue(ApiAddress("/api/dynamic-minigames-catalogue")),
      _URI_UserDynamicMinigames(ApiAddress("/api/dynamic-minigames")),
      _URI_TargetDynamicMinigame(ApiAddress("/api/targets")) {}

Sequence DynamicMinigames::IERetrieveMinigamesCatalogue() {
    // The catalogue requests ask for the public headers; those for the player's own mini-games and
    // for targets leave that setting at its default.
    return Sync(*this,
                {.success = "*** IERetrieveMinigamesCatalogue correcto , LOG : {0} ",
                 .failure = "*** IERetrieveMinigamesCatalogue incorrecto , LOG : {0} ",
                 .url = _URI_DynamicMinigames_Catalogue,
                 .headers = Request::Headers::Public},
                TriesOf(*this, &DynamicMinigames::IERetrieveMinigamesCatalogue),
                &DynamicMinigames::GetMinigamesCatalogue);
}

Sequence DynamicMinigames::IERetrieveMinigameCatalogueByID(std::string minigameID) {
    return Sync(*this,
                {.success = "*** IERetrieveMinigameCatalogueByID correcto , LOG : {0} ",
                 .failure = "*** IERetrieveMinigameCatalogueByID incorrecto , LOG : {0} ",
                 .url = EntryAddress(_URI_DynamicMinigames_Catalogue, minigameID),
                 .headers = Request::Headers::Public},
                TriesOf(*this, &DynamicMinigames::IERetrieveMinigameCatalogueByID, minigameID),
                &DynamicMinigames::GetMinigameCatalogueByID);
}

Sequence DynamicMinigames::IERetrieveUserDynamicMinigames() {
    return Sync(*this,
                {.success = "*** IERetrieveUserDynamicMinigames correcto , LOG : {0} ",
                 .failure = "*** IERetrieveUserDynamicMinigames incorrecto , LOG : {0} ",
                 .url = _URI_UserDynamicMinigames},
                TriesOf(*this, &DynamicMinigames::IERetrieveUserDynamicMinigames),
                &DynamicMinigames::GetUserDynamicMinigames);
}

Sequence DynamicMinigames::IERetrieveUserDynamicMinigameByID(std::string minigameID) {
    // The two requests that name one thing of the player's, this one and the target, set
    // waitsForToken; the list of the player's mini-games leaves it at its default.
    return Sync(*this,
                {.success = "*** IERetrieveUserDynamicMinigameByID correcto , LOG : {0} ",
                 .failure = "*** IERetrieveUserDynamicMinigameByID incorrecto , LOG : {0} ",
                 .url = EntryAddress(_URI_UserDynamicMinigames, minigameID),
                 .waitsForToken = true},
                TriesOf(*this, &DynamicMinigames::IERetrieveUserDynamicMinigameByID, minigameID),
                &DynamicMinigames::GetUserDynamicMinigameByID);
}

Sequence DynamicMinigames::IETargetDynamicMinigame(std::string targetID, GAME_TYPE gameType) {
    // Unlike the ids above, the target's id travels as a form field, so one fixed address serves
    // every target and no segment has to be encoded.
    const platform::Fields form{{"gameType", FieldOf(gameType)}, {"targetId", targetID}};
    return Sync(*this,
                {.success = "*** IETargetDynamicMinigame correcto , LOG : {0} ",
                 .failure = "*** IETargetDynamicMinigame incorrecto , LOG : {0} ",
                 .url = _URI_TargetDynamicMinigame,
                 .form = form,
                 .waitsForToken = true},
                TriesOf(*this, &DynamicMinigames::IETargetDynamicMinigame, targetID, gameType),
                &DynamicMinigames::GetTargetDynamicMinigame);
}

bool DynamicMinigames::GetMinigamesCatalogue(std::string_view json) {
    // The order of the two halves matters: a refused reply never reaches the file. If the write
    // gives false, so does this method, although CatalogoMinijuegos may already hold the new list.
    return TakeData(json, "maturityDate",
                    {.exception = "*** Exception at GetMinigamesCatalogue :: ",
                     .refusal = "*** Error at GetMinigamesCatalogue : {0}",
                     .reply = "*** GetMinigamesCatalogue JSON {0}"},
                    &errorCatalogoMinijuegos, CatalogoMinijuegos) &&
           JsonUtilities::WriteUserMinigamesCatalogue(json);
}

bool DynamicMinigames::GetMinigameCatalogueByID(std::string_view json) {
    // The same marker as for the whole catalogue, but "data" is read into a single record here
    // instead of a list.
    return TakeData(json, "maturityDate",
                    {.exception = "*** Exception at GetMinigameByID :: ",
                     .refusal = "*** Error at GetMinigameByID : {0}",
                     .reply = "*** GetMinigameCatalogueByID JSON {0}"},
                    &errorMinijuegoByID, MinijuegoByID) &&
           JsonUtilities::WriteUserMinigamesCatalogueByID(json);
}

bool DynamicMinigames::GetUserDynamicMinigames(std::string_view json) {
    // The marker has to be a text found in the entries themselves. One that an empty list also
    // carried would let that list replace the last one with something in it.
    return TakeData(json, "unitTypeName",
                    {.exception = "*** Exception at RetrieveUserDynamicMinigames :: ",
                     .refusal = "*** Error at RetrieveUserDynamicMinigames : {0}",
                     .reply = "*** GetUserDynamicMinigames JSON {0}"},
                    &errorUserDynamicMinigames, CatalogoUserDynamicMinigames) &&
           JsonUtilities::WriteUserDynamicMinigames(json);
}

bool DynamicMinigames::GetUserDynamicMinigameByID(std::string_view json) {
    return TakeData(json, "nameGameType",
                    {.exception = "*** Exception at GetUserDynamicMinigameByID :: ",
                     .refusal = "*** Error at GetUserDynamicMinigameByID : {0}",
                     .reply = "*** GetUserDynamicMinigameByID JSON {0}"},
                    &errorUserDynamicMinigameByID, UserDynamicMinigameByID) &&
           JsonUtilities::WriteUserDynamicMiniGameByID(json);
}

bool DynamicMinigames::GetTargetDynamicMinigame(std::string_view json) {
    // Built by hand because TakeData looks under "data". The designated initialisers have to
    // follow the order in which ReplyReader declares its fields.
    const ReplyReader reader{.exception = "*** Exception at GetTargetDynamicMinigame :: ",
                             .refusal = "*** Error at GetTargetDynamicMinigame : {0}",
                             .error = &errorTargetDynamicMinigame,
                             .reply = "*** GetTargetDynamicMinigame JSON {0}",
                             .errorAlone = true,
                             .anyShape = true,
                             .marker = "dynamic_minigames_id"};
    // The reply itself is the record here. It replaces the old one whole, so a member that the
    // reply lacks falls back to its default instead of keeping the previous target's value.
    const auto take = [&](const JsonTree& reply) { ReadIfPresent(reply, TargetDynamicMinigame); };
    return reader.Accept(json, take) && JsonUtilities::WriteTargetDynamicMinigame(json);
}

}  // namespace lark::Pelmo
