#pragma once

#include "engine/ui/text.h"
#include "rest/frame/exchange.h"
#include "rest/records/account_records.h"

namespace lark::Pelmo {

/// Fetches the ten best players into a table, in the order in which they come.
class RetrieveTopTen final : public Component {
public:
    static constexpr int MAX_ERROR_COUNT = 5;
    int errorCount = 0;
    static inline OnSyncSuccesfull SyncSuccessfull;
    static inline OnSyncSuccesfull SyncError;

    static void Describe(Description<RetrieveTopTen>& type);

    void SyncTopTenFromDB() { StartSequence(IESyncTopTen()); }
    /// Reads a reply into `data`; one that is refused or cannot be read leaves it as it was.
    bool GetTopTenData(std::string_view json);
    /// Shows `data` in the first ten rows. A row that the reply has no player for keeps what it showed.
    void IterarUsuarios();

    void OnStart() override { SyncTopTenFromDB(); }

    JsonResponse_Top data;
    // By rank: the name, the total score and its three parts.
    std::vector<std::string> Usuarios, Puntuaciones, PuntuacionBurbujas, PuntuacionPreguntas, PuntuacionMinijuegos;
    std::vector<Handle<Text>> TagNombres, TagScores, TagScoreBurbujas, TagScorePreguntas, TagScoreMinijuegos;

private:
    /// Fixed when the component is created.
    const std::string address_ = ApiAddress("/api/topten");
    static constexpr size_t kRows = 10;

    Sequence IESyncTopTen();
    /// Whatever the reply, the rows show `data` afterwards.
    bool ReadAndShow(std::string_view json);
};

}  // namespace lark::Pelmo
