/*
 * Loads scenes and remembers which one is active. `Load` and `LoadGradually` only note a request,
 * which `ContinueLoading` carries out in one call, or in two when gradual; `LoadNow` does the work
 * at once. Either way `Build` makes the new tree under the template root, then `Enter` destroys
 * the old objects that are not kept, moves the new ones under the scene root and places them.
 */
#include "engine/scene/scenes.h"

#include <optional>

#include "engine/run_reset.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/project_file.h"
#include "engine/scene/tree_loader.h"
#include "engine/scene/value_text.h"
#include "platform/log.h"

namespace lark {
namespace {

constexpr float kDefaultArtPerUnit = 100;

// The one load that is waiting. `file` is filled by the first step of a gradual load, which tells
// the next call to go on to building. `progress` is shared with the caller and outlives the
// request.
struct Request {
    std::string name;
    bool gradual = false;
    std::shared_ptr<Scenes::Progress> progress = std::make_shared<Scenes::Progress>();
    std::optional<Markup> file;
};

std::optional<Request> request;
std::string activeName;
float artPerUnit = kDefaultArtPerUnit;
// The request and the active name are not cleared here but in `DestroyEverything`.
const RunReset kForgetScenes{[] {
    artPerUnit = kDefaultArtPerUnit;
    Scenes::onLoaded.RemoveAll();
}};

Markup ReadScene(std::string_view name) {
    Markup scene = Markup::Load(fmt::format("scenes/{}.xml", name));
    if (scene.name != "Scene") throw DataError(scene.where, "the root element must be <Scene>");
    for (const auto& [attribute, text, where] : scene.attributes) {
        float value = 0;
        if (attribute != "artPerUnit" || !ParseValue(text, value) || value <= 0) {
            throw DataError(where, fmt::format("a scene cannot have {}=\"{}\"", attribute, text));
        }
    }
    return scene;
}

void Ask(std::string_view name, bool gradual) {
    // A new request replaces the waiting one, whose progress is marked done so that nobody waits
    // for it for ever.
    if (request) request->progress->isDone = true;
    request = Request{.name = std::string(name), .gradual = gradual};
}

void CollectTagged(Object& object, std::string_view tag, std::vector<Handle<Object>>& found) {
    if (object.tag == tag) found.emplace_back(object);
    for (Object& child : object.children()) CollectTagged(child, tag, found);
}

}  // namespace

void Scenes::Load(int index) {
    const auto& names = ProjectFile::Get().scenes;
    if (index < 0 || index >= std::ssize(names)) return Log::Fault("There is no scene {}", index);
    Load(names[index]);
}

void Scenes::Load(std::string_view name) {
    Ask(name, false);
}

std::shared_ptr<const Scenes::Progress> Scenes::LoadGradually(std::string_view name) {
    Ask(name, true);
    return request->progress;
}

void Scenes::LoadNow(std::string_view name) {
    const Markup scene = ReadScene(name);
    Enter(name, scene, Build(scene));
}

// Builds the scene without entering it. The tree stays inert under the template root until it is
// destroyed, at the latest by `DestroyEverything`.
Object& Scenes::Inspect(std::string_view name) {
    return Build(ReadScene(name));
}

void Scenes::ContinueLoading() {
    if (!request) return;
    // Taken out first: a hook of the new scene may ask for yet another.
    Request current = *std::exchange(request, std::nullopt);
    try {
        if (!current.file) {
            current.file = ReadScene(current.name);
            if (current.gradual) {
                current.progress->fraction = 0.5f;
                // Put back for the next call. No hook has run since it was taken out, so no newer
                // request is overwritten.
                request = std::move(current);
                return;
            }
        }
        // `Build` runs as an argument and so is finished before `Enter` touches the old scene.
        Enter(current.name, *current.file, Build(*current.file));
    } catch (const DataError& error) {
        // The progress is set to done after a fault as well: it tells that loading ended, not that
        // it succeeded.
        Log::Fault("{}", error.what());
    }
    *current.progress = {.fraction = 1, .isDone = true};
}

// The new scene is read as a template first, so a fault in its file is found while the old scene still stands.
Object& Scenes::Build(const Markup& scene) {
    Object& built = Object::TemplateRoot().NewChild();
    TreeLoader::BuildScene(scene, built);
    return built;
}

void Scenes::Enter(std::string_view name, const Markup& scene, Object& built) {
    for (Object& root : Alive(Roots().Handles())) {
        if (!root.kept_) root.Destroy();
    }
    // Frees the old scene now instead of at the end of the frame, so references to its objects are
    // invalid from here on.
    Lifecycle::FreeDestroyed();

    activeName = name;
    // `ReadScene` has refused bad values, so the default serves a scene without the attribute,
    // which would otherwise keep the last scene's value.
    if (!ParseValue(scene.Get("artPerUnit"), artPerUnit)) artPerUnit = kDefaultArtPerUnit;

    // The objects took `inert_` from the template root, and a move does not change it.
    const auto enliven = [](const auto& self, Object& object) -> void {
        object.inert_ = false;
        for (Object& child : object.children()) self(self, child);
    };
    // `Unlink` shortens the very list that is walked, hence the handles.
    const std::vector<Handle<Object>> roots = built.children().Handles();
    for (Object& root : Alive(roots)) {
        Object::SceneRoot().children_.push_back(root.Unlink());
        // Set after `Unlink`, which finds the old list through `parent_`.
        root.parent_ = &Object::SceneRoot();
        enliven(enliven, root);
    }
    built.Destroy();

    // Waits until all the roots have moved, so that hooks of the first can find objects under the
    // last.
    Lifecycle::Place(roots);
    onLoaded.Invoke();
}

void Scenes::DestroyEverything() {
    request.reset();
    // Kept objects came first and go last: the others may still need them.
    while (!Roots().empty()) Roots()[Roots().size() - 1].Destroy();
    Object::TemplateRoot().DestroyChildren();
    Lifecycle::FreeDestroyed();
    activeName.clear();
}

const std::string& Scenes::ActiveName() {
    return activeName;
}

// Gives -1 when no scene is active or when the active one is not listed in the project.
int Scenes::ActiveIndex() {
    const auto& names = ProjectFile::Get().scenes;
    const auto found = std::ranges::find(names, activeName);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

float Scenes::ArtPerUnit() {
    return artPerUnit;
}

// Includes inactive and kept objects, but no templates, which hang under the other root.
std::vector<Handle<Object>> Scenes::FindTagged(std::string_view tag) {
    std::vector<Handle<Object>> found;
    for (Object& root : Roots()) CollectTagged(root, tag, found);
    return found;
}

}  // namespace lark
