/*
 * Parses a reply, then either hands its tree to the caller or collects its error and message. What
 * was collected goes to the caller's record on every path, so a good reply also clears an earlier
 * error.
 */
#include "rest/frame/reply_reader.h"

namespace lark::Pelmo {
namespace {

/// Empty only for no member, null and "": a flag, a number, a list or an object is an error all the same.
std::string ErrorText(const JsonTree& error) {
    const bool nested = error.kind == JsonTree::Kind::Array || error.kind == JsonTree::Kind::Object;
    return nested ? error.Write() : error.text;
}

}  // namespace

bool ReplyReader::Accept(std::string_view json, const std::function<void(const JsonTree&)>& take) const {
    if (!reply.empty()) DebugLine(reply, json);
    std::string complaint;
    std::string explanation;
    if (unreadable) *unreadable = false;
    try {
        const JsonTree tree = JsonTree::Parse(json);
        // The marker is sought anywhere in the raw text, not in a certain member. Parsing comes
        // first, so a broken text that holds the marker still counts as unreadable.
        if (!marker.empty() && json.find(marker) != std::string_view::npos) {
            take(tree);
        } else {
            if (tree.kind != JsonTree::Kind::Object && !anyShape) throw JsonError("an object was expected");
            complaint = ErrorText(tree["error"]);
            if (error.message) explanation = ErrorText(tree["message"]);
        }
    } catch (const JsonError& failure) {
        if (!exception.empty()) Log::Error("{}{}", exception, failure.what());
        if (unreadable) *unreadable = true;
    }
    if (error.error) *error.error = complaint;
    if (error.message) *error.message = explanation;
    // When the message is collected too, an error of "" with the message "ok" is good under
    // errorAlone and refused without it.
    if (complaint.empty() && (errorAlone || explanation.empty())) return true;
    DebugLine(refusal, logsMessage ? explanation : complaint);
    return false;
}

}  // namespace lark::Pelmo
