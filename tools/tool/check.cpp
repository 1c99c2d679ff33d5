/*
 * Checks the game's data by loading it, and gathers what goes wrong as lines of text. `CheckData`
 * runs the checks of `kChecks` in turn over one `Findings`, where exceptions, logged faults and
 * direct reports end up side by side. `Check` assembles a headless game for it, then rehearses the
 * dialogues, prints the lines and turns their presence into the exit status. The order counts: the
 * unused templates are told by what has been read before them, and the dialogues start a scene,
 * which `CheckData` must not find loaded.
 */
#include "tool/check.h"

#include <set>

#include "core/content_selector.h"
#include "economy/rewards/season/christmas_gift_system.h"
#include "engine/animation/clip.h"
#include "engine/scene/markup.h"
#include "engine/scene/project_file.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "game/game.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "profile/date_time.h"
#include "tool/check_dialogues.h"
#include "tool/check_levels.h"
#include "tool/modules.h"
#include "tool/phrase_check.h"
#include "tool/story.h"

namespace lark::tool {
namespace {

void CheckScenes(Findings& findings) {
    const std::vector<std::string> files = platform::Resources::Get().List("scenes", ".xml");
    for (const std::string& name : ProjectFile::Get().scenes) {
        if (std::ranges::count(files, name) == 0)
            findings.Add(fmt::format("project.xml: there is no scene '{}'", name));
    }
    // Goes over the files and not the project's list, so a scene that the project leaves out is
    // built and checked too.
    for (const std::string& name : files) {
        findings.Try([&] {
            Object& scene = Scenes::Inspect(name);
            CheckPhrasesUsed(scene, fmt::format("scenes/{}.xml", name), findings);
            for (const std::string& line : ContentSelector::Unresolved(scene)) {
                findings.Add(fmt::format("scenes/{}.xml: {}", name, line));
            }
            scene.Destroy();
        });
    }
}

void CollectUses(const Markup& element, std::set<std::string_view>& used) {
    used.insert(element.Get("template"));
    for (const Markup& child : element.children) CollectUses(child, used);
}

/// A template that something uses is checked there, since it may refer to objects around it.
void CheckUnusedTemplates(Findings& findings) {
    std::vector<std::string> names = Templates::List();
    // What the checks before this one have read is dropped here, so this must run after
    // `CheckScenes`.
    std::erase_if(names, Templates::WasRead);

    std::set<std::string_view> usedByOthers;
    // Reads the sources alone, before any of them is built, so that a template used by another of
    // these is known and left to its user.
    for (const std::string& name : names) findings.Try([&] { CollectUses(Templates::Source(name), usedByOthers); });
    for (const std::string& name : names) {
        if (usedByOthers.contains(name)) continue;
        findings.Try([&] { CheckPhrasesUsed(Templates::Get(name), fmt::format("templates/{}.xml", name), findings); });
    }
}

void CheckClips(Findings& findings) {
    for (const std::string& name : platform::Resources::Get().List("clips", ".xml")) {
        findings.Try([&] { Clip::Named(name); });
    }
}

// Both are views into the markup, which must outlive the gifts.
struct SeasonGift {
    std::string_view day;
    std::string_view rewards;
};

void CollectGifts(const Markup& element, std::vector<SeasonGift>& gifts) {
    if (const std::string_view day = element.Get("rewardDate"); !day.empty())
        gifts.push_back({day, element.Get("rewards")});
    for (const Markup& child : element.children) CollectGifts(child, gifts);
}

/// A day of the season without its gift in the list gives nothing, so this year and the next must have all of theirs,
/// Christmas included. A gift of an item without a picture of its own reads as a bare " x1" in the popup.
void CheckSeasonGifts(Findings& findings) {
    using namespace std::chrono;
    using Corvale::GiftGiver::ChristmasGiftSystem;
    const std::string kList = "templates/rewards/season/popups.xml";
    const Markup list = Markup::Load(kList);
    std::vector<SeasonGift> gifts;
    CollectGifts(list, gifts);
    std::set<std::string, std::less<>> listed;
    for (const auto& [day, rewards] : gifts) {
        listed.emplace(day);
        for (const std::string_view text : SplitList(rewards)) {
            Corvale::GiftGiver::ItemReward reward;
            if (ParseValue(text, reward) && !ChristmasGiftSystem::GetIconId(reward.item).empty()) continue;
            findings.Add(fmt::format("{}: the gift of {} gives '{}', which has no picture to show in the popup", kList,
                                     day, text));
        }
    }

    const year thisYear = DateTime::UtcNow().Calendar().year();
    for (const year year : {thisYear, thisYear + years(1)}) {
        std::vector<std::string> missing;
        // Both ends count: the season runs from 11 January to 25 December, and a date is looked up
        // in the short form that the list must use too.
        for (sys_days day = year / January / 11; day <= sys_days(year / December / 25); day += days(1)) {
            std::string date = DateTime::From(year_month_day(day)).ToShortDateString();
            if (!listed.contains(date)) missing.push_back(std::move(date));
        }
        if (missing.empty()) continue;
        // Names the first day and counts the rest: four missing days read as the first date and "
        // and 3 other days".
        findings.Add(fmt::format("{}: the season of {} has no gift on {}{}; scripts/season-gifts.sh adds them", kList,
                                 static_cast<int>(year), missing.front(),
                                 missing.size() > 1 ? fmt::format(" and {} other days", missing.size() - 1) : ""));
    }
}

constexpr void (*kChecks[])(Findings&) = {
    CheckScenes,       CheckUnusedTemplates, CheckClips,   CheckStoryChains,
    CheckPhraseTables, CheckLevels,          CheckModules, CheckSeasonGifts,
};

}  // namespace

void Findings::Add(std::string_view lines) {
    for (const std::string_view line : SplitList(lines, '\n')) {
        // The search keeps the lines in the order in which they first came up, which a sorted set
        // would not.
        if (std::ranges::find(lines_, line) == lines_.end()) lines_.emplace_back(line);
    }
}

// Findings that `load` added before it threw are kept.
void Findings::Try(const std::function<void()>& load) {
    try {
        load();
    } catch (const std::exception& error) {
        Add(error.what());
    }
}

Findings CheckData() {
    Findings findings;
    // Loading code may log a fault without throwing; while this subscription lives, such lines
    // become findings too.
    const Log::Subscription faults([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Fault) findings.Add(line);
    });
    // A check that throws ends there, and the next still runs.
    for (const auto check : kChecks) findings.Try([&] { check(findings); });
    return findings;
}

int Check() {
    Game game({.headless = true, .seed = 1, .settings = platform::WithoutNetworkTime()});
    Findings findings = CheckData();
    Driver driver(game.engine());
    findings.Try([&] { CheckDialogues(driver, findings); });
    for (const std::string& line : findings.lines()) fmt::print("{}\n", line);
    Log::Info("Problems found: {}", findings.lines().size());
    return findings.lines().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace lark::tool
