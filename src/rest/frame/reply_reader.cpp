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
    if (error) *error = {};
    try {
        const JsonTree reply = JsonTree::Parse(json);
        if (reply.kind != JsonTree::Kind::Object) throw JsonError("an object was expected");

        const bool hasMarker = !marker.empty() && json.find(marker) != std::string_view::npos;
        if (const std::string refusal = ErrorText(reply["error"]); !refusal.empty() && !hasMarker) {
            if (error) *error = {refusal, reply["message"].text};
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
