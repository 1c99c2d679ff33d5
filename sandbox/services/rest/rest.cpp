/*
 * Registers the REST routes of the four parts and holds the helpers that their handlers share for
 * reading numbers and shaping JSON.
 */
#include "sandbox/services/rest/rest.h"

#include <charconv>

#include "sandbox/services.h"

namespace lark::sandbox {

void AddRest(Backend& backend, const RestAccess& access) {
    rest::AddAccounts(backend, access);
    rest::AddProgress(backend);
    rest::AddMinigames(backend);
    rest::AddNews(backend);
}

int64_t rest::NumberOf(const Request& request, const std::string& name) {
    const std::string& text = request.Parameter(name);
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that does not fit, so "12a" has no error but ends
    // early. Empty text and a number beyond int64_t do give an error.
    if (error != std::errc{} || end != text.data() + text.size()) throw Refusal{422, name + " is not a number"};
    return number;
}

Json rest::Rows(const std::vector<Database::Row>& rows) {
    Json list = Json::array();
    // The column must be text: std::get throws on any other type, so queries wrap plain values in
    // json_object or json_quote.
    for (const Database::Row& row : rows) list.push_back(Json::parse(std::get<std::string>(row[0])));
    return list;
}

Response rest::Data(Json data) {
    return Response::Of({{"data", std::move(data)}});
}

}  // namespace lark::sandbox
