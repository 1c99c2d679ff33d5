/*
 * Builds the list of levels from their files, reads a level in full when it is asked for, and
 * turns a choice of level into a page or a session. `LoadLevels` preloads over several frames,
 * sorts, renumbers, and then selects the user's current level. From then on a level's number is
 * its index plus one, on which `GetDesign` relies. `LevelDesign::selected` carries the choice on,
 * and is null when the level can't be played.
 */
#include "match3/session/flow/level_assistant.h"

#include <fmt/core.h>

#include "app/pages/ui_assistant.h"
#include "app/project.h"
#include "core/analytics_ports.h"
#include "core/delayed_access.h"
#include "engine/scene/value_text.h"
#include "match3/session/flow/level_pages.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/flow/session_assistant.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/level/level_check.h"
#include "match3/session/players/ai_player.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/store.h"
#include "profile/current_user.h"

namespace lark {
namespace {

constexpr float kLoadSliceSeconds = 0.2f;

void LogUnreadable(const LevelDesign& design, const LevelError& error) {
    Log::Error("{} can't be read: {}", design.file, error.AtLine());
}

/// A text that can't be read keeps the place that its file's name gives it, so that later levels keep their numbers.
LevelDesign PreloadFile(std::string_view name) {
    LevelDesign design{.file = fmt::format("{}/{}.xml", LevelAssistant::kFolder, name)};
    design.raw = platform::Resources::Get().Read(design.file).value_or("");
    try {
        LevelDesign preloaded = LevelDesign::Preload(*design.raw);
        preloaded.file = design.file;
        return preloaded;
    } catch (const LevelError& error) {
        LogUnreadable(design, error);
        // A file named "12" sorts as level 12; one whose name is no number goes to the end.
        if (!ParseValue(name, design.number)) design.number = std::numeric_limits<int>::max();
        return design;
    }
}

std::string_view SelectAndChoosePage(int levelNumber) {
    LevelDesign::selected = LevelAssistant::main->LoadDesign(levelNumber);
    // `LoadDesign` gives null both for a missing level and for an unreadable one, and this lookup
    // tells them apart. With 20 levels, number 21 leads to `kMoreLevels`.
    if (!LevelAssistant::main->GetDesign(levelNumber)) return level_pages::kMoreLevels;
    if (!LevelDesign::selected) return level_pages::kUnreadable;
    return CurrentUser::main().lifeSystem.HasLife() ? level_pages::kPopup : level_pages::kNotEnoughLives;
}

Sequence PlayByComputer(SessionInfo& session) {
    // Held by the sequence, so that the player lives as long as its work.
    const std::unique_ptr<AIPlayer> player = AIPlayer::Create(session);
    if (!player) co_return Log::Warning("AI player is not implemented for this kind of levels");
    co_await player->Work(session);
}

}  // namespace

void LevelAssistant::OnCreate() {
    StartSequence(LoadLevels());
}

Sequence LevelAssistant::LoadLevels() {
    co_await NextFrame();

    std::vector<std::shared_ptr<LevelDesign>> list;
    DelayedAccess sliceOver(kLoadSliceSeconds, /*fromThisMoment=*/true);
    for (const std::string& name : platform::Resources::Get().List(kFolder, ".xml")) {
        list.push_back(std::make_shared<LevelDesign>(PreloadFile(name)));
        // Lets a frame through after each slice of work, so that a long list doesn't freeze the
        // scene. The list stays local until it is whole, and `GetDesign` never sees a part of it.
        if (sliceOver.GetAccess()) co_await NextFrame();
    }
    // Files with equal numbers keep the order in which they were listed. The renumbering then
    // closes gaps: 1, 2, 5 becomes 1, 2, 3.
    std::ranges::stable_sort(list, {}, &LevelDesign::number);
    designs = std::move(list);
    UpdateNumbers();

    analytics::LevelStarted();
    // A session that is already running is not covered by a popup.
    if (!SessionInfo::IsPlaying()) SelectDesign(CurrentUser::main().currentLevel);
}

void LevelAssistant::UpdateNumbers() {
    for (int number = 0; const auto& design : designs) design->number = ++number;
}

std::shared_ptr<LevelDesign> LevelAssistant::GetDesign(int levelNumber) const {
    return levelNumber >= 1 && levelNumber <= std::ssize(designs) ? designs[levelNumber - 1] : nullptr;
}

std::shared_ptr<LevelDesign> LevelAssistant::LoadDesign(int levelNumber) {
    const std::shared_ptr<LevelDesign> design = GetDesign(levelNumber);
    if (!design) return nullptr;
    try {
        // Replaces the contents of the shared design, so everyone who holds it sees the loaded
        // level. If `Load` throws, the preloaded design stays as it was.
        if (!design->IsLoaded()) *design = design->Load();
        RequirePlayable(*design);
        return design;
    } catch (const LevelError& error) {
        LogUnreadable(*design, error);
        return nullptr;
    }
}

void LevelAssistant::SelectDesign(int levelNumber) {
    // A choice made while a panel is moving is dropped, not kept for later.
    if (CPanel::uiAnimation > 0) return;
    Project::randomSeed = Random().Range(9, 999);
    const std::string_view page = SelectAndChoosePage(levelNumber);
    UIAssistant::main->ShowPage(page);
    level_pages::Uncover(page == level_pages::kNotEnoughLives ? 1 : 0);
}

void LevelAssistant::TestLevel(int number) {
    LevelDesign::selected = main->LoadDesign(number);
    // One that can't be played has been logged, and starts nothing.
    if (LevelDesign::selected) SessionAssistant::main->StartSession(*LevelDesign::selected);
    platform::Store::Get().DeleteKey("TestLevel");
}

void LevelAssistant::RunAI() {
    // The session is looked up when the level starts, since there may be none yet at the time of
    // this call. The play then runs as a sequence of that session's rule.
    Project::onLevelStart.Add(*main, [](LevelAssistant&) {
        SessionInfo& session = *SessionInfo::current;
        session.rule->StartSequence(PlayByComputer(session));
    });
    platform::Store::Get().DeleteKey("TestLevelAI");
}

}  // namespace lark
