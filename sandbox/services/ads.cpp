#include <nlohmann/json.hpp>

#include "sandbox/backend.h"
#include "sandbox/services.h"

namespace lark::sandbox {
namespace {

constexpr int kVideoSeconds = 5;
constexpr size_t kKeyLength = 8;

/// The sandbox serves a game that has no key yet, but not one whose key the real network would turn down.
bool IsAcceptable(const std::string& key) {
    return key.empty() || (key.size() == kKeyLength && key.find_first_not_of("0123456789abcdefABCDEF") == key.npos);
}

Response ServeVideo(const Request& request, Database&) {
    if (!IsAcceptable(request.Parameter("app_key", ""))) throw Refusal{401, "The app key is not 8 hexadecimal digits"};
    return Response::Of({{"seconds", kVideoSeconds}, {"reward", {{"name", "Gift"}, {"amount", 1}}}});
}

}  // namespace

void AddAds(Backend& backend) {
    backend.Route("POST", "/ads/videos", ServeVideo);
}

}  // namespace lark::sandbox
