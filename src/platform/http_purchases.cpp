/*
 * Sells products through the store service and reports the outcome to the listener. `Initialize`
 * fetches the catalogue, keeps what matches a definition and then asks for purchases that were not
 * acknowledged. A sale runs from the payment sheet through `Pay` and `FinishPayment` to `Deliver`,
 * which acknowledges it once the listener has accepted it.
 */
#include "platform/http_purchases.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/device.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/service_address.h"

namespace lark::platform {
namespace {

using Json = nlohmann::json;

/// The store that the sandbox stands in for.
constexpr std::string_view kStoreName = "GooglePlay";
constexpr int kPaymentRequired = 402;

std::string PurchasesAddress() {
    return ServiceAddress("store") + "/buyers/" + EncodeUrlSegment(Device::Get().UniqueId()) + "/purchases";
}

/// Gives the reply to `read`. Returns why that could not be done; nothing when it could.
std::string ReadReply(const HttpResponse& response, const std::function<void(const Json&)>& read) {
    if (!response.Ok()) return response.error;
    try {
        // `read` runs inside the `try`, so a member it misses is reported like malformed JSON.
        // What it stored before the exception stays with the caller.
        read(Json::parse(response.body));
        return {};
    } catch (const Json::exception&) {
        return "The reply cannot be read";
    }
}

struct Receipt {
    // Throws when a member is missing or is no text, so a receipt is either whole or absent.
    explicit Receipt(const Json& json) : transaction(json.at("transaction")), sku(json.at("sku")) {}

    std::string transaction;
    std::string sku;
};

}  // namespace

void HttpPurchases::Initialize(std::vector<Definition> products, Listener listener) {
    definitions_ = std::move(products);
    listener_ = std::move(listener);
    // From here until the new catalogue arrives, `Find` gives null and purchases fail as
    // unavailable.
    products_.clear();
    Http::Get().Send(HttpRequest::Get(ServiceAddress("store") + "/products"),
                     [this, initialization = ++initializations_](const HttpResponse& response) {
                         // Drops the reply to an earlier `Initialize`: after two calls the counter
                         // is 2, and the first callback holds 1.
                         if (initialization == initializations_) ReadCatalogue(response);
                     });
}

void HttpPurchases::ReadCatalogue(const HttpResponse& response) {
    std::vector<Product> products;
    const std::string error = ReadReply(response, [&](const Json& catalogue) {
        for (const Json& entry : catalogue) {
            const std::string sku = entry.at("sku");
            // Goods that the game has not defined are skipped without an error.
            if (const Definition* wanted = DefinitionOf(sku)) {
                products.push_back(
                    {wanted->id, sku, entry.at("title"), entry.at("price"), entry.at("amount"), entry.at("currency")});
            }
        }
    });
    // One unreadable entry rejects the whole catalogue, as `products` is still local at this
    // point.
    if (!error.empty()) return listener_.initializeFailed(error);

    products_ = std::move(products);
    // Comes before the fetch, so the listener knows the products before recovered purchases reach
    // it.
    listener_.initialized();
    FetchUnacknowledged();
}

// The pointer leads into `products_` and is good until the next `Initialize`.
const Purchases::Product* HttpPurchases::Find(std::string_view id) const {
    const auto found = std::ranges::find(products_, id, &Product::id);
    return found == products_.end() ? nullptr : &*found;
}

void HttpPurchases::InitiatePurchase(std::string_view id) {
    const Product* product = Find(id);
    if (!product || !SandboxSheets::askToPay) return listener_.failed(id, Failure::ProductUnavailable);
    // One sale at a time, whatever the product, counted from the opening of the sheet.
    if (isBuying_) return listener_.failed(id, Failure::ExistingPurchasePending);

    isBuying_ = true;
    // The callback takes a copy of the product, because an `Initialize` while the sheet is open
    // clears the list that the pointer leads into.
    SandboxSheets::askToPay(product->id, product->localizedPrice,
                            [this, product = *product](SandboxSheets::Payment choice) { Pay(product, choice); });
}

void HttpPurchases::Pay(const Product& product, SandboxSheets::Payment choice) {
    if (choice == SandboxSheets::Payment::Cancelled) {
        // Cleared before the listener is told, so that it can start another purchase from within
        // the call.
        isBuying_ = false;
        return listener_.failed(product.id, Failure::UserCancelled);
    }
    isPaying_ = true;
    const Fields order{{"sku", product.sku}, {"card", choice == SandboxSheets::Payment::Confirmed ? "good" : "bad"}};
    Http::Get().Send(HttpRequest::PostForm(PurchasesAddress(), order),
                     [this, id = product.id](const HttpResponse& response) { FinishPayment(id, response); });
}

// A readable receipt is delivered, status 402 is a declined payment, and the rest counts as
// `Unreachable`, including a 2xx reply that cannot be read.
void HttpPurchases::FinishPayment(const std::string& productId, const HttpResponse& response) {
    isBuying_ = isPaying_ = false;
    std::optional<Receipt> receipt;
    ReadReply(response, [&](const Json& json) { receipt.emplace(json); });
    if (receipt) return Deliver(receipt->transaction, receipt->sku);
    if (response.status == kPaymentRequired) return listener_.failed(productId, Failure::PaymentDeclined);

    listener_.failed(productId, Failure::Unreachable);
    // Perhaps the money was taken and only the reply was lost.
    FetchUnacknowledged();
}

void HttpPurchases::FetchUnacknowledged() {
    Http::Get().Send(HttpRequest::Get(PurchasesAddress()), [this](const HttpResponse& response) {
        std::vector<Receipt> receipts;
        const std::string error = ReadReply(response, [&](const Json& purchases) {
            for (const Json& purchase : purchases) receipts.emplace_back(purchase);
        });
        if (!error.empty()) Log::Warning("Unfinished purchases could not be fetched: {}", error);
        // Receipts read before a bad entry are still delivered: if the third is malformed, the
        // first two go out after the warning.
        for (const Receipt& receipt : receipts) Deliver(receipt.transaction, receipt.sku);
    });
}

void HttpPurchases::Deliver(const std::string& transaction, const std::string& sku) {
    const Definition* definition = DefinitionOf(sku);
    // Without the listener's consent nothing is acknowledged, which leaves the purchase for a
    // later fetch. The same transaction may therefore come more than once. A sku with no
    // definition is passed on as the id.
    if (!listener_.completed({transaction, definition ? definition->id : sku})) return;
    const std::string address = PurchasesAddress() + "/" + EncodeUrlSegment(transaction) + "/acknowledgement";
    Http::Get().Send(HttpRequest::PostForm(address, {}));
}

const Purchases::Definition* HttpPurchases::DefinitionOf(std::string_view sku) const {
    // A definition may list ids for several stores, so the store's name has to match as well as
    // the sku.
    const auto found = std::ranges::find_if(definitions_, [&](const Definition& definition) {
        return std::ranges::any_of(definition.storeIds,
                                   [&](const auto& entry) { return entry.first == kStoreName && entry.second == sku; });
    });
    return found == definitions_.end() ? nullptr : &*found;
}

}  // namespace lark::platform
