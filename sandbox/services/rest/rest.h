#pragma once

#include <nlohmann/json.hpp>

#include "sandbox/backend.h"
#include "sandbox/services/rest/access.h"

namespace lark::sandbox::rest {

void AddAccounts(Backend& backend, const RestAccess& access);
void AddProgress(Backend& backend);
void AddMinigames(Backend& backend);
void AddNews(Backend& backend);

/// Whose bearer token the request carries. Refuses a missing, wrong or expired one with status 401.
int64_t UserOf(const Request& request, Database& database);
/// Refuses anything but a whole number with status 422.
int64_t NumberOf(const Request& request, const std::string& name);
/// The rows of a query whose one column is JSON.
Json Rows(const std::vector<Database::Row>& rows);
/// {"data": ...}
Response Data(Json data);

}  // namespace lark::sandbox::rest
