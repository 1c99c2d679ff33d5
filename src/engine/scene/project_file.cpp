#include "engine/scene/project_file.h"

#include "engine/scene/markup.h"

namespace lark {

const ProjectFile& ProjectFile::Get() {
    static const ProjectFile kProject = [] {
        const Markup root = Markup::Load("project.xml");
        const auto list = [&](std::string_view attribute) {
            const auto names = SplitList(root.Require(attribute).value);
            return std::vector<std::string>(names.begin(), names.end());
        };
        return ProjectFile{list("scenes"), list("sortingLayers")};
    }();
    return kProject;
}

}  // namespace lark
