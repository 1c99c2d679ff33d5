/*
 * Keeps two caches for a run, both keyed by template name: the parsed files, and the inert trees
 * built from them. Asking for a tree makes an object under the template root and has the tree
 * loader fill it, which in turn asks here for the parsed source. A reset of the run empties both.
 */
#include "engine/scene/templates.h"

#include <map>

#include <fmt/format.h>

#include "engine/run_reset.h"
#include "engine/scene/object.h"
#include "engine/scene/tree_loader.h"
#include "platform/resources.h"

namespace lark {
namespace {

std::map<std::string, Markup, std::less<>> sources;
std::map<std::string, Handle<Object>, std::less<>> trees;
// Read again in the next run, whose resources may differ.
const RunReset kForgetTemplates{[] {
    sources.clear();
    trees.clear();
}};

std::string PathOf(std::string_view name) {
    return fmt::format("templates/{}.xml", name);
}

}  // namespace

Object& Templates::Get(std::string_view name) {
    // A handle that no longer leads to an object counts as no entry, so the tree is built again.
    if (const auto found = trees.find(name); found != trees.end() && found->second) return *found->second;

    // Known before its fields are read, so that templates may refer to each other in a ring.
    Object& root = Object::TemplateRoot().NewChild();
    trees[std::string(name)] = root;
    TreeLoader::BuildTemplate(name, root);
    return root;
}

bool Templates::Exists(std::string_view name) {
    return WasRead(name) || platform::Resources::Get().Exists(PathOf(name));
}

std::vector<std::string> Templates::List(std::string_view folder) {
    const auto& resources = platform::Resources::Get();
    if (folder.empty()) return resources.List("templates", ".xml");

    std::vector<std::string> names = resources.List(fmt::format("templates/{}", folder), ".xml");
    for (std::string& name : names) name = fmt::format("{}/{}", folder, name);
    return names;
}

const Markup& Templates::Source(std::string_view name) {
    if (const auto found = sources.find(name); found != sources.end()) return found->second;

    // Nothing is stored before the root element has passed, so a file that fails is read again at
    // the next call.
    Markup source = Markup::Load(PathOf(name));
    if (source.name != "Template") throw DataError(source.where, "the root element must be <Template>");
    // A map does not move its elements, so the reference outlives later insertions, until the run
    // is reset.
    return sources.emplace(name, std::move(source)).first->second;
}

bool Templates::WasRead(std::string_view name) {
    return sources.contains(name);
}

}  // namespace lark
