#pragma once

#include <string>
#include <vector>

namespace lark {

/// What project.xml tells the engine of the game.
struct ProjectFile {
    static const ProjectFile& Get();

    std::vector<std::string> scenes;         ///< In the order of their indices.
    std::vector<std::string> sortingLayers;  ///< From the back to the front.
    std::vector<std::string> layers;         ///< Object layers, by their numbers.
};

}  // namespace lark
