#include "rest/frame/reply_reader.h"

namespace lark::Pelmo {
namespace {

/// Empty for the ways of saying that there is no error: no member, null, "", false, [] and {}.
std::string ErrorText(const JsonTree& error) {
    if (!error.children.empty()) return error.Write();
    return error.text == "false" ? "" : error.text;
}

}  // namespace

bool ReplyReader::Accept(std::string_view json, const std::function<void(const JsonTree&)>& take) const {
    if (logsReply) DebugLog("*** {} JSON {}", replyLabel, json);
    const auto keep = [&](std::string refusal, std::string explanation) {
        if (error.error) *error.error = std::move(refusal);
        if (error.message) *error.message = std::move(explanation);
    };
    keep({}, {});
    try {
        const JsonTree reply = JsonTree::Parse(json);
        if (reply.kind != JsonTree::Kind::Object) throw JsonError("an object was expected");

        const bool hasMarker = !marker.empty() && json.find(marker) != std::string_view::npos;
        if (const std::string refusal = ErrorText(reply["error"]); !refusal.empty() && !hasMarker) {
            keep(refusal, reply["message"].text);
            DebugLog("*** Error at {} : {}", errorLabel, logsMessage ? reply["message"].text : refusal);
            return false;
        }
        if (marker.empty() || hasMarker) take(reply);
        return true;
    } catch (const JsonError& failure) {
        if (logsException) Log::Error("*** Exception at {} :: {}", name, failure.what());
        return false;
    }
}

}  // namespace lark::Pelmo
