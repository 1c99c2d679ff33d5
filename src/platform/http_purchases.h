/*
 * Declares the purchase flow: one catalogue, one listener and at most one sale in progress.
 */
#pragma once

#include "platform/purchases.h"
#include "platform/sandbox_sheets.h"

namespace lark::platform {

struct HttpResponse;

/// Buys from the service "store". Its callbacks hold `this`: `Http` ends with it, and drops them unanswered.
class HttpPurchases final : public Purchases {
public:
    void Initialize(std::vector<Definition> products, Listener listener) override;
    const Product* Find(std::string_view id) const override;
    void InitiatePurchase(std::string_view id) override;
    bool IsPaymentPending() const override { return isPaying_; }

private:
    void ReadCatalogue(const HttpResponse& response);
    void Pay(const Product& product, SandboxSheets::Payment choice);
    void FinishPayment(const std::string& productId, const HttpResponse& response);
    void FetchUnacknowledged();
    void Deliver(const std::string& transaction, const std::string& sku);
    const Definition* DefinitionOf(std::string_view sku) const;

    std::vector<Definition> definitions_;
    // Filled when a catalogue has been read in full.
    std::vector<Product> products_;
    Listener listener_;
    // Tells the answer to the latest `Initialize` from late ones.
    int initializations_ = 0;
    // True from the opening of the payment sheet until the buyer cancels or the order is answered.
    bool isBuying_ = false;
    // True just while the order is with the store, so not while the buyer is still choosing.
    bool isPaying_ = false;
};

}  // namespace lark::platform
