/*
 * Carries one request through libcurl and gathers the reply within size limits. `Start` checks the
 * address and launches an easy handle, the two static callbacks fill `response_`, and `Conclude`
 * either ends the transfer or goes through `Redirect` back to `Start`. `easy_` doubles as the
 * state: the transfer runs while it is set. libcurl holds the object's address, so it must not
 * move.
 */
#include "platform/http_transfer.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

namespace lark::platform {
namespace {

using Failure = HttpResponse::Failure;

constexpr int kMaxRedirects = 5;
// 262,144 bytes, counted over the whole chain of redirects, since `headerBytes_` is not reset
// between replies.
constexpr size_t kMaxHeaderBytes = 256 << 10;

bool BreaksLine(std::string_view text) {
    // The length is given because the third character is a NUL, at which the view would otherwise
    // end.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    // For " a b\r\n" the first kept index is 1 and the last is 3, so the length is 3 + 1 - 1 = 3,
    // which gives "a b".
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

}  // namespace

HttpTransfer::HttpTransfer(CURLM* multi, HttpRequest request, bool loopbackOnly)
    : multi_(multi), request_(std::move(request)), loopbackOnly_(loopbackOnly) {
    // A refused request is already finished when the constructor returns, and its failure waits in
    // `response_`.
    Start();
}

HttpTransfer& HttpTransfer::Of(CURL* easy) {
    // Gets back the pointer that `Configure` stored in the handle.
    void* transfer = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
    return *static_cast<HttpTransfer*>(transfer);
}

void HttpTransfer::Start() {
    const auto origin = Origin::Of(request_.url);
    // An empty `origin` is itself a reason to refuse, so it can be dereferenced further down.
    if (const char* reason = ReasonToRefuse(origin)) return Fail(Failure::Refused, reason);

    // Clears what a redirecting reply left behind, so its headers and body do not mix with the
    // next ones.
    response_ = {};
    easy_ = curl_easy_init();
    if (easy_) Configure(*origin);
    if (!easy_ || curl_multi_add_handle(multi_, easy_) != CURLM_OK) Fail(Failure::Network, "Cannot start a request");
}

const char* HttpTransfer::ReasonToRefuse(const std::optional<Origin>& origin) const {
    if (!origin) return "Not a web address";
    const auto malformed = [](const auto& header) { return BreaksLine(header.first) || BreaksLine(header.second); };
    if (BreaksLine(request_.method) || std::ranges::any_of(request_.headers, malformed)) return "Malformed header";
    // Loopback passes ahead of the next two rules: it may get credentials over plain HTTP, and a
    // headless game may reach it.
    if (IsLoopback(origin->host)) return nullptr;
    if (!origin->secure && request_.CarriesCredentials()) return "Credentials are sent over HTTPS only";
    return loopbackOnly_ ? "A headless game reaches loopback only" : nullptr;
}

void HttpTransfer::Configure(const Origin& origin) {
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);  // Giving up must not wait for a name lookup.
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 demands that the certificate is issued for this very host.
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    if (IsLoopback(origin.host)) {
        curl_easy_setopt(easy_, CURLOPT_PROXY, "");
        // An idle connection would hold one of the sandbox's few threads, and a new one costs nothing here.
        curl_easy_setopt(easy_, CURLOPT_FORBID_REUSE, 1L);
    }

    curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    if (request_.method == "HEAD") {
        // Changing the method's name is not enough: libcurl would still wait for a body, which a
        // reply to HEAD does not have.
        curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L);
    } else if (request_.method != "GET") {
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        // libcurl does not copy these bytes, so `request_.body` must stay untouched until
        // `Release`. The explicit size lets the body contain NULs.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
    }

    // A name without a value removes the header, so libcurl does not hold back a large body to
    // wait for "100 Continue".
    headerList_ = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : request_.headers) {
        headerList_ = curl_slist_append(headerList_, fmt::format("{}: {}", name, value).c_str());
    }
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_);

    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &TakeHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &TakeBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
}

size_t HttpTransfer::TakeHeader(char* bytes, size_t, size_t size, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    self.headerBytes_ += size;
    if (self.headerBytes_ > kMaxHeaderBytes) return 0;

    const std::string_view line(bytes, size);
    if (line.starts_with("HTTP/")) {
        self.response_.headers.clear();  // Those were a proxy's, or an interim reply's.
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
        // Splits at the first colon, so "X-Time: 10:30" keeps "10:30" as its value.
        self.response_.headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
    }
    return size;
}

size_t HttpTransfer::TakeBody(char* bytes, size_t, size_t size, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    // Tested before appending, so the body stays within the limit; one of exactly `maxBodyBytes`
    // still fits.
    if (self.response_.body.size() + size > self.request_.maxBodyBytes) return 0;
    self.response_.body.append(bytes, size);
    return size;
}

void HttpTransfer::Conclude(CURLcode code) {
    // The callbacks refuse data by returning 0, which libcurl reports with this code.
    if (code == CURLE_WRITE_ERROR) return Fail(Failure::TooLarge, "The reply is too large");
    if (code != CURLE_OK) return Fail(Failure::Network, curl_easy_strerror(code));

    long status = 0;
    const char* target = nullptr;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(easy_, CURLINFO_REDIRECT_URL, &target);
    response_.status = static_cast<int>(status);
    // `target` belongs to the easy handle. The string parameter copies it before `Redirect`
    // releases that handle.
    if (target) return Redirect(target);

    // Integer division: 204 / 100 is 2 and passes, 404 / 100 is 4 and sets an error. The status
    // and body are kept either way.
    if (status / 100 != 2) response_.error = fmt::format("HTTP status {}", status);
    Release();
}

/// libcurl could follow by itself, but each new address has to pass our rules again.
void HttpTransfer::Redirect(std::string url) {
    // Comes before the changes to `request_`, since the old handle still points into its body.
    Release();
    if (++redirects_ > kMaxRedirects) return Fail(Failure::Network, "Too many redirects");

    // These two statuses repeat the method and body. After another one, such as 303, a POST goes
    // on as a GET without a body, while HEAD stays HEAD.
    const bool repeatsRequest = response_.status == 307 || response_.status == 308;
    if (!repeatsRequest && request_.method != "HEAD") {
        request_.method = "GET";
        request_.body.clear();
    }
    if (Origin::Of(url) != Origin::Of(request_.url)) {
        if (!request_.body.empty()) return Fail(Failure::Refused, "A body is not passed on to another host");
        // Clears the whole list, not just the credentials. `confidential` stays set, so the new
        // address must still satisfy `ReasonToRefuse`.
        if (request_.CarriesCredentials()) request_.headers.clear();
    }
    request_.url = std::move(url);
    Start();
}

void HttpTransfer::Fail(Failure failure, std::string error) {
    // Also stops a transfer that is under way; what had arrived of the reply is discarded.
    Release();
    response_ = {.failure = failure, .error = std::move(error)};
}

void HttpTransfer::Release() {
    // Makes repeated calls harmless, as when `Redirect` releases and then fails.
    if (!easy_) return;
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(std::exchange(easy_, nullptr));
    // Freed after the easy handle, which uses the list without a copy of its own.
    curl_slist_free_all(std::exchange(headerList_, nullptr));
}

}  // namespace lark::platform
