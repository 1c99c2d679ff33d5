/*
 * Looks up sorting layers by name in the project's list, where a layer's position is its index.
 */
#include "engine/render/sorting_layer.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/project_file.h"

namespace lark {

SortingLayer SortingLayer::Named(std::string_view name) {
    SortingLayer layer;
    if (!ParseValue(name, layer)) throw std::logic_error(fmt::format("There is no sorting layer '{}'", name));
    return layer;
}

SortingLayer SortingLayer::Default() {
    // Looked up on the first call and then kept. If that throws, the next call tries again.
    static const SortingLayer kDefault = Named("Default");
    return kDefault;
}

// An unknown name leaves the layer as it was. The first of two equal names wins.
bool ParseValue(std::string_view text, SortingLayer& layer) {
    const auto& names = ProjectFile::Get().sortingLayers;
    const auto found = std::ranges::find(names, text);
    if (found != names.end()) layer.index = static_cast<int>(found - names.begin());
    return found != names.end();
}

}  // namespace lark
