/*
 * Plays a small shop on top of a fixed catalogue and one table of purchases. Buy checks the
 * request and records a row, ListPurchases shows a buyer what is still open, and Acknowledge
 * closes it. A game can therefore lose its connection after paying and still find the purchase
 * later. AddStore creates the table and the routes, whose :buyer and :transaction parts name
 * parameters that the handlers read.
 */
#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "sandbox/backend.h"
#include "sandbox/services.h"

namespace lark::sandbox {
namespace {

struct Product {
    std::string_view sku;
    std::string_view title;
    int cents;
};

// ListProducts and Buy both read this array, so an entry added here is at once listed and open to
// purchase.
constexpr Product kCatalogue[]{
    {"org.larkhollow.pack1", "A handful of coins", 99},
    {"org.larkhollow.pack2", "A stack of coins", 199},
    {"org.larkhollow.pack3", "A purse of coins", 499},
    {"org.larkhollow.pack4", "A sack of coins", 999},
    {"org.larkhollow.pack5", "Builder's bundle", 1999},
    {"org.larkhollow.pack6", "Manor bundle", 3999},
    {"org.larkhollow.promo1", "Welcome pack", 199},
    {"org.larkhollow.promo2", "Weekend pack", 499},
    {"org.larkhollow.weekpack", "Weekday basket", 299},
    // No longer in the game, as happens to products in a real store.
    {"org.larkhollow.retired", "Founder's pack", 499},
};

Response ListProducts(const Request&, Database&) {
    Json products = Json::array();
    for (const Product& product : kCatalogue) {
        // Whole-number arithmetic keeps the cents exact, and the padding keeps two digits: 1999
        // becomes 19.99, and 5 would become 0.05.
        const std::string amount = fmt::format("{}.{:02}", product.cents / 100, product.cents % 100);
        products.push_back({{"sku", product.sku},
                            {"title", product.title},
                            {"price", "$" + amount},
                            {"amount", amount},
                            {"currency", "USD"}});
    }
    return Response::Of(products);
}

// Reads the columns by position, so each query that feeds it must give the token first and the sku
// second.
Json Receipt(const Database::Row& row) {
    return {{"transaction", std::get<std::string>(row[0])}, {"sku", std::get<std::string>(row[1])}};
}

/// Any card but "good" is declined.
Response Buy(const Request& request, Database& database) {
    const std::string& sku = request.Parameter("sku");
    if (std::ranges::count(kCatalogue, sku, &Product::sku) == 0) throw Refusal{404, "No such product"};
    if (request.Parameter("card") != "good") throw Refusal{402, "The card was declined"};

    // A game remembers the transactions that it has granted, so not even a new sandbox may repeat one.
    const auto rows = database.Run(
        "INSERT INTO store_purchases (token, buyer, sku) VALUES (lower(hex(randomblob(16))), ?, ?) RETURNING token, "
        "sku",
        {request.Parameter("buyer"), sku});
    return Response::Of(Receipt(rows.at(0)));
}

/// Those that are not acknowledged; with ?all=1, everything that the buyer was charged for.
Response ListPurchases(const Request& request, Database& database) {
    Json purchases = Json::array();
    for (const auto& row : database.Run(
             "SELECT token, sku FROM store_purchases WHERE buyer = ? AND (NOT acknowledged OR ? = '1') ORDER BY id",
             {request.Parameter("buyer"), request.Parameter("all", "")})) {
        purchases.push_back(Receipt(row));
    }
    return Response::Of(purchases);
}

Response Acknowledge(const Request& request, Database& database) {
    const auto rows =
        database.Run("UPDATE store_purchases SET acknowledged = 1 WHERE buyer = ? AND token = ? RETURNING token, sku",
                     {request.Parameter("buyer"), request.Parameter("transaction")});
    if (rows.empty()) throw Refusal{404, "No such purchase"};
    return Response::Of(Receipt(rows[0]));
}

}  // namespace

void AddStore(Backend& backend) {
    // Buy leaves out the acknowledged column and relies on its default of 0.
    backend.Schema(
        "CREATE TABLE IF NOT EXISTS store_purchases (id INTEGER PRIMARY KEY, token TEXT UNIQUE, buyer TEXT, sku TEXT, "
        "acknowledged INTEGER DEFAULT 0)");
    backend.Route("GET", "/store/products", ListProducts);
    backend.Route("POST", "/store/buyers/:buyer/purchases", Buy);
    backend.Route("GET", "/store/buyers/:buyer/purchases", ListPurchases);
    backend.Route("POST", "/store/buyers/:buyer/purchases/:transaction/acknowledgement", Acknowledge);
}

}  // namespace lark::sandbox
