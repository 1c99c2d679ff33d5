#include "rest/community/retrieve_top_ten.h"

#include <algorithm>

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
    return Sync(*this,
                {.success = "*** Sync de top ten correcto , LOG : {0} ",
                 .failure = "*** Sync de top ten , LOG : {0} ",
                 .url = address_},
                TriesOf(*this, &RetrieveTopTen::IESyncTopTen), &RetrieveTopTen::ReadAndShow);
}

bool RetrieveTopTen::ReadAndShow(std::string_view json) {
    const bool accepted = GetTopTenData(json);
    IterarUsuarios();
    return accepted;
}

bool RetrieveTopTen::GetTopTenData(std::string_view json) {
    try {
        data = Read<JsonResponse_Top>(JsonTree::Parse(json));
        return true;
    } catch (const JsonError& failure) {
        Log::Error("*** Exception at SyncTopTenFromDB :: {}", failure.what());
        return false;
    }
}

void RetrieveTopTen::IterarUsuarios() {
    const auto fillColumn = [&](auto field, std::vector<std::string>& texts, const std::vector<Handle<Text>>& labels) {
        // A shorter reply overwrites only its own ranks: the others keep what an earlier one said.
        if (texts.size() < data.data.size()) texts.resize(data.data.size());
        for (size_t rank = 0; rank < data.data.size(); ++rank) texts[rank] = data.data[rank].*field;
        const size_t rows = std::min({labels.size(), texts.size(), kRows});
        for (size_t row = 0; row < rows; ++row) labels[row]->text = texts[row];
    };
    fillColumn(&JsonResponse_TopTen::name, Usuarios, TagNombres);
    fillColumn(&JsonResponse_TopTen::score, Puntuaciones, TagScores);
    fillColumn(&JsonResponse_TopTen::bubbleScore, PuntuacionBurbujas, TagScoreBurbujas);
    fillColumn(&JsonResponse_TopTen::questionsScore, PuntuacionPreguntas, TagScorePreguntas);
    fillColumn(&JsonResponse_TopTen::minigamesScore, PuntuacionMinijuegos, TagScoreMinijuegos);
}

}  // namespace lark::Pelmo
