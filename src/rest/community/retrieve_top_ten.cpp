#include "rest/community/retrieve_top_ten.h"

#include "engine/scene/description.h"
#include "rest/frame/reply_reader.h"

namespace lark::Pelmo {

void RetrieveTopTen::Describe(Description<RetrieveTopTen>& type) {
    type.Field("TagNombres", &RetrieveTopTen::TagNombres)
        .Field("TagScores", &RetrieveTopTen::TagScores)
        .Field("TagScoreBurbujas", &RetrieveTopTen::TagScoreBurbujas)
        .Field("TagScorePreguntas", &RetrieveTopTen::TagScorePreguntas)
        .Field("TagScoreMinijuegos", &RetrieveTopTen::TagScoreMinijuegos)
        .Action("SyncTopTenFromDB", &RetrieveTopTen::SyncTopTenFromDB);
}

Sequence RetrieveTopTen::IESyncTopTen() {
    return Sync({.label = "Sync de top ten", .url = ApiAddress("/api/topten"), .failureLabel = "Sync de top ten"},
                &RetrieveTopTen::GetTopTenData);
}

bool RetrieveTopTen::GetTopTenData(std::string_view json) {
    return ReplyReader{"SyncTopTenFromDB"}.Accept(json, [&](const JsonTree& reply) {
        ReadIfPresent(reply["data"], data.data);
        IterarUsuarios();
    });
}

void RetrieveTopTen::IterarUsuarios() {
    const auto fillColumn = [&](auto field, std::vector<std::string>& texts, const std::vector<Handle<Text>>& labels) {
        texts.clear();
        for (const JsonResponse_TopTen& player : data.data) texts.push_back(player.*field);
        for (size_t row = 0; row < labels.size(); ++row) labels[row]->text = row < texts.size() ? texts[row] : "";
    };
    fillColumn(&JsonResponse_TopTen::name, Usuarios, TagNombres);
    fillColumn(&JsonResponse_TopTen::score, Puntuaciones, TagScores);
    fillColumn(&JsonResponse_TopTen::bubbleScore, PuntuacionBurbujas, TagScoreBurbujas);
    fillColumn(&JsonResponse_TopTen::questionsScore, PuntuacionPreguntas, TagScorePreguntas);
    fillColumn(&JsonResponse_TopTen::minigamesScore, PuntuacionMinijuegos, TagScoreMinijuegos);
}

}  // namespace lark::Pelmo
