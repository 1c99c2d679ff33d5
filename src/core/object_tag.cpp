#include "core/object_tag.h"

#include <map>

#include "core/collections.h"
#include "engine/run_reset.h"
#include "engine/scene/description.h"

namespace lark {
namespace {

std::map<std::string, std::vector<Handle<ObjectTag>>, std::less<>> objects;
const RunReset kForgetTags{[] { objects.clear(); }};

const std::vector<Handle<ObjectTag>>& Tagged(std::string_view tag) {
    static const std::vector<Handle<ObjectTag>> kNone;
    const auto found = objects.find(tag);
    if (found == objects.end()) return kNone;
    EraseDead(found->second);
    return found->second;
}

}  // namespace

void ObjectTag::Describe(Description<ObjectTag>& type) {
    type.Field("tag", &ObjectTag::tag);
}

void ObjectTag::OnPlace() {
    auto& tagged = Utils::GetAndAdd(objects, tag);
    EraseDead(tagged);
    tagged.emplace_back(*this);
}

std::vector<Handle<Object>> ObjectTag::Get(std::string_view tag) {
    std::vector<Handle<Object>> found;
    for (const ObjectTag& tagged : Alive(Tagged(tag))) found.emplace_back(tagged.object());
    return found;
}

Object* ObjectTag::GetFirst(std::string_view tag) {
    const auto& tagged = Tagged(tag);
    return tagged.empty() ? nullptr : &tagged.front()->object();
}

Object* ObjectTag::GetRandom(std::string_view tag) {
    const Handle<ObjectTag> chosen = Utils::GetRandom(Tagged(tag));
    return chosen ? &chosen->object() : nullptr;
}

}  // namespace lark
