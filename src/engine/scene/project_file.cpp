/*
 * Reads project.xml on the first call of `Get` and keeps the result until the run is reset.
 */
#include "engine/scene/project_file.h"

#include <optional>

#include "engine/run_reset.h"
#include "engine/scene/markup.h"

namespace lark {
namespace {

// Read again in the next run, whose resources may differ.
std::optional<ProjectFile> project;
const RunReset kForgetProject{[] { project.reset(); }};

}  // namespace

const ProjectFile& ProjectFile::Get() {
    if (project) return *project;
    const Markup root = Markup::Load("project.xml");
    const auto list = [&](std::string_view attribute) {
        const auto names = SplitList(root.Require(attribute).value);
        return std::vector<std::string>(names.begin(), names.end());
    };
    // A missing attribute throws before this stores anything, so the next call reads the file
    // again.
    return project.emplace(ProjectFile{list("scenes"), list("sortingLayers"), list("layers")});
}

}  // namespace lark
