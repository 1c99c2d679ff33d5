#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/service.h"
#include "platform/url.h"

namespace lark::platform {

/// The app store. Every product is consumable. A paid purchase is kept until the game acknowledges it, and is
/// delivered again after each `Initialize`, so the listener must know a transaction that it has seen before.
class Purchases : public Service<Purchases> {
public:
    struct Definition {
        std::string id;
        Fields storeIds;  ///< The product's id in each store, by that store's name.
    };

    struct Product {
        std::string id;
        std::string sku;
        std::string title;
        std::string localizedPrice;  ///< "$4.99"
        std::string amount;          ///< "4.99"
        std::string isoCurrencyCode;
    };

    struct Purchase {
        std::string transaction;
        std::string productId;  ///< The store's own id for a product that the game did not register.
    };

    enum class Failure { UserCancelled, PaymentDeclined, ProductUnavailable, ExistingPurchasePending, Unreachable };

    struct Listener {
        std::function<void()> initialized;
        std::function<void(std::string_view reason)> initializeFailed;
        /// True acknowledges it, so answer that only once the goods are stored.
        std::function<bool(const Purchase&)> completed;
        std::function<void(std::string_view productId, Failure reason)> failed;
    };

    /// Takes the place of the last listener, which hears no more.
    virtual void Initialize(std::vector<Definition> products, Listener listener) = 0;
    /// Null for what the store does not sell, and until it is initialized.
    virtual const Product* Find(std::string_view id) const = 0;
    /// Ends in `completed` or in `failed`.
    virtual void InitiatePurchase(std::string_view id) = 0;
    /// The player has agreed to pay, and the store has not answered yet.
    virtual bool IsPaymentPending() const = 0;
};

}  // namespace lark::platform
