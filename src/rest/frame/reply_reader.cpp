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
    std::string refusal;
    std::string explanation;
    if (unreadable) *unreadable = false;
    try {
        const JsonTree reply = JsonTree::Parse(json);
        if (!marker.empty() && json.find(marker) != std::string_view::npos) {
            take(reply);
        } else {
            if (reply.kind != JsonTree::Kind::Object) throw JsonError("an object was expected");
            refusal = ErrorText(reply["error"]);
            if (error.message) explanation = reply["message"].text;
        }
    } catch (const JsonError& failure) {
        if (logsException) Log::Error("*** Exception at {} :: {}", name, failure.what());
        if (unreadable) *unreadable = true;
    }
    if (error.error) *error.error = refusal;
    if (error.message) *error.message = explanation;
    if (refusal.empty() && explanation.empty()) return true;
    DebugLog("*** Error at {} : {}", errorLabel, logsMessage ? explanation : refusal);
    return false;
}

}  // namespace lark::Pelmo
