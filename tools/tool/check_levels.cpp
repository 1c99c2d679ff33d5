/*
 * Loads the level files one by one and reports what is wrong with each, then judges those that
 * loaded as a campaign. A `LevelError` in one file is caught inside the loop and does not keep the
 * others from being read.
 */
#include "tool/check_levels.h"

#include <map>

#include <fmt/core.h>

#include "engine/scene/templates.h"
#include "match3/session/flow/level_assistant.h"
#include "match3/session/level/level_check.h"
#include "platform/resources.h"
#include "tool/campaign/campaign_rules.h"

namespace lark::tool {

void CheckLevels(Findings& findings) {
    const platform::Resources& resources = platform::Resources::Get();
    Object& content = Templates::Get("level/content").Instantiate();

    std::vector<LevelDesign> levels;
    std::map<int, std::string> filesByNumber;
    for (const std::string& name : resources.List(LevelAssistant::kFolder, ".xml")) {
        const std::string file = fmt::format("{}/{}.xml", LevelAssistant::kFolder, name);
        const auto report = [&](std::string_view reason) { findings.Add(fmt::format("{}: {}", file, reason)); };
        try {
            const LevelDesign level = LevelDesign::Preload(resources.Read(file).value_or("")).Load();
            for (const LevelProblem& problem : FindProblems(level)) report(problem.ToString());
            // On a number already taken, `emplace` keeps the first file and answers its entry, so
            // the finding can name it. The second file stays out of the campaign.
            if (const auto [first, isNew] = filesByNumber.emplace(level.number, file); !isNew) {
                report(LevelError("its number is also that of " + first->second, level.LineOf("number")).AtLine());
            } else {
                levels.push_back(level);
            }
        } catch (const LevelError& error) {
            report(error.AtLine());
        }
    }
    // Puts the levels in the order of their numbers, which the file list need not follow.
    std::ranges::sort(levels, {}, &LevelDesign::number);
    for (const std::string& problem : FindCampaignProblems(levels)) findings.Add("Levels: " + problem);
    content.Destroy();
}

}  // namespace lark::tool
