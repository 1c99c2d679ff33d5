/*
 * Keeps one list of object handles for each tag, shared by all `ObjectTag` components through the
 * static `objects`. Tags enter it in bulk from `Initialize` or one at a time from `OnPlace`, and
 * `initialized` decides which of the two applies. The lookups all go through `Tagged`, which drops
 * dead handles before it answers.
 */
#include "core/object_tag.h"

#include "core/collections.h"
#include "engine/run_reset.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"

namespace lark {
namespace {

const std::vector<Handle<Object>>& Tagged(std::string_view tag) {
    static const std::vector<Handle<Object>> kNone;
    const auto found = ObjectTag::objects.find(tag);
    if (found == ObjectTag::objects.end()) return kNone;
    // An object destroyed with its scene reads as empty until its tag's hook has run.
    EraseDead(found->second);
    return found->second;
}

}  // namespace

const RunReset ObjectTag::forgetTags{[] {
    objects.clear();
    initialized = false;
}};

void ObjectTag::Describe(Description<ObjectTag>& type) {
    type.Field("tag", &ObjectTag::tag);
}

void ObjectTag::Initialize() {
    if (initialized) return;
    for (const Object& root : Scenes::Roots()) root.ForEachInChildren<ObjectTag>([](ObjectTag& each) { each.Add(); });
    initialized = true;
}

void ObjectTag::Add() {
    // `tag` is a public field and may change later, so the name used here is kept for `Remove`.
    registeredTag = tag;
    Utils::GetAndAdd(objects, tag).emplace_back(object());
}

void ObjectTag::Remove() {
    if (registeredTag.empty()) return;
    const auto found = objects.find(registeredTag);
    if (found != objects.end())
        std::erase_if(found->second, [&](const Handle<Object>& each) { return each.get() == &object(); });
}

std::vector<Handle<Object>> ObjectTag::Get(std::string_view tag) {
    return Tagged(tag);
}

Object* ObjectTag::GetFirst(std::string_view tag) {
    // `Tagged` has just dropped the dead handles, so the front one is alive.
    const auto& tagged = Tagged(tag);
    return tagged.empty() ? nullptr : tagged.front().get();
}

Object* ObjectTag::GetRandom(std::string_view tag) {
    return Utils::GetRandom(Tagged(tag)).get();
}

}  // namespace lark
