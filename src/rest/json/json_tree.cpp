/*
 * Turns JSON text into a tree whose scalars are all text, and such a tree back into JSON. Both
 * ways pass through the library's own value, so the number 12 comes in as "12" and goes out as a
 * string.
 */
#include "rest/json/json_tree.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace lark::Pelmo {
namespace {

using Json = nlohmann::ordered_json;
using Kind = JsonTree::Kind;

// Also bounds the recursion of ToTree, which descends once for each level.
constexpr int kMaxDepth = 32;
const JsonTree kNull;

JsonTree ToTree(const Json& json) {
    if (json.is_null()) return {};
    if (!json.is_structured()) return JsonTree::Of(json.is_string() ? json.get<std::string>() : json.dump());

    JsonTree tree{.kind = json.is_array() ? Kind::Array : Kind::Object};
    for (const auto& item : json.items()) tree.Add(json.is_object() ? item.key() : "", ToTree(item.value()));
    return tree;
}

Json ToJson(const JsonTree& tree) {
    if (tree.kind == Kind::Null) return nullptr;
    if (tree.kind == Kind::Scalar) return tree.text;

    Json json = tree.kind == Kind::Array ? Json::array() : Json::object();
    for (const JsonTree& child : tree.children) {
        (tree.kind == Kind::Array ? json.emplace_back() : json[child.name]) = ToJson(child);
    }
    return json;
}

// Runs while the text is parsed, so a deep one is stopped early. JsonError is not one of the
// library's exceptions, so it passes the catch in Parse unchanged.
bool RefuseDeepNesting(int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) throw JsonError("nested too deeply");
    return true;
}

}  // namespace

JsonTree JsonTree::Parse(std::string_view json) {
    try {
        return ToTree(Json::parse(json, RefuseDeepNesting));
    } catch (const Json::exception& error) {
        throw JsonError(fmt::format("not JSON (error {})", error.id));
    }
}

std::string JsonTree::Write() const {
    // Bytes that are not UTF-8 are replaced; by default dump throws on them.
    return ToJson(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The reference points into this tree or at kNull, so it must not be used after the tree is gone
// or has been added to.
const JsonTree& JsonTree::operator[](std::string_view member) const {
    const auto found = std::ranges::find(children, member, &JsonTree::name);
    return found == children.end() ? kNull : *found;
}

const JsonTree& JsonTree::operator[](size_t index) const {
    return index < children.size() ? children[index] : kNull;
}

void JsonTree::Add(std::string_view member, JsonTree value) {
    value.name = member;
    children.push_back(std::move(value));
}

}  // namespace lark::Pelmo
