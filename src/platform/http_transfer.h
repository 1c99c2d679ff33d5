#pragma once

#include <curl/curl.h>

#include "platform/http_message.h"

namespace lark::platform {

/// One request and its answer, through any redirects. For `Http` only.
class HttpTransfer {
public:
    HttpTransfer(CURLM* multi, HttpRequest request, bool loopbackOnly);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer() { Release(); }

    static HttpTransfer& Of(CURL* easy);

    /// Takes libcurl's verdict: either the transfer is finished, or it goes on at another address.
    void Conclude(CURLcode code);
    void Fail(HttpResponse::Failure failure, std::string error);

    bool IsFinished() const { return !easy_; }
    /// What has arrived so far.
    const HttpResponse& response() const { return response_; }

private:
    void Start();
    const char* ReasonToRefuse(const std::optional<Origin>& origin) const;
    void Configure(const Origin& origin);
    void Redirect(std::string url);
    void Release();

    static size_t TakeHeader(char* bytes, size_t, size_t size, void* transfer);
    static size_t TakeBody(char* bytes, size_t, size_t size, void* transfer);

    CURLM* multi_;
    CURL* easy_ = nullptr;
    curl_slist* headerList_ = nullptr;
    HttpRequest request_;
    HttpResponse response_;
    bool loopbackOnly_;
    int redirects_ = 0;
    size_t headerBytes_ = 0;
};

}  // namespace lark::platform
