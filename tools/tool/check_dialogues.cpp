/*
 * Plays the dialogues of levels with a simulated player and collects what goes wrong.
 * `CheckDialogues` brings the game to the level scene and hands each level with a dialogue to
 * `Rehearse`, which first reads the script for missing names and then, if nothing has come up,
 * plays the level on one board or several. Lines logged during that time as other than plain
 * information count as problems, as do exceptions.
 */
#include "tool/check_dialogues.h"

#include <pugixml.hpp>

#include "core/content.h"
#include "core/localization_assistant.h"
#include "game/game.h"
#include "house/dialogue/actions/action_say.h"
#include "house/dialogue/actions/action_settings.h"
#include "house/dialogue/dialogue.h"
#include "match3/session/flow/level_assistant.h"
#include "match3/session/flow/session_info.h"
#include "platform/log.h"
#include "tool/play/level_game.h"
#include "tool/play/pupil.h"
#include "tool/script.h"
#include "tool/story.h"

namespace lark::tool {
namespace {

using dialogue::Dialogue;

/// Enough to notice a move that leans on a colour which the level leaves to chance.
constexpr uint64_t kBoards = 12;
constexpr float kStartSeconds = 15;
constexpr float kLongestDialogueSeconds = 120;

bool HasDialogue(const LevelDesign& level) {
    return std::ranges::any_of(level.extensions,
                               [](const auto& info) { return info.prefab && info.prefab->template Is<Dialogue>(); });
}

/// What the script names and the game lacks: the phrase of a line, or a template of a portrait or a bomb. The game
/// shows the key in place of the phrase, and leaves out what has no template.
void ReadScript(const LevelDesign& level, Findings& problems) {
    for (ILevelExtension::LevelExtensionInfo info : level.extensions) {
        if (!info.prefab || !info.prefab->template Is<Dialogue>()) continue;
        // A settings action sets the path for the lines after it: with the path "intro", the key
        // "hello" is looked up as "dialogue/intro/hello".
        std::string keyPath;
        for (const auto& action : Dialogue::GetActionList(info)) {
            if (const auto* settings = dynamic_cast<const dialogue::ActionSettings*>(action.get())) {
                keyPath = settings->keyPath;
            } else if (const auto* say = dynamic_cast<const dialogue::ActionSay*>(action.get());
                       say && say->localized) {
                const std::string path = fmt::format("dialogue/{}/{}", keyPath, say->key);
                if (Phrase(path) == path) problems.Add(fmt::format("the dialogue needs the phrase '{}'", path));
            }
        }
        pugi::xml_document document;
        if (!document.load_string(Dialogue::GetActionParameter(info).Text.c_str())) continue;
        // The elements are read from the raw markup here, so a `prefab` is looked up whatever the
        // type of the action that carries it.
        for (const pugi::xml_node element : document.document_element().children()) {
            const pugi::xml_attribute prefab = element.attribute("prefab");
            if (prefab && !Content::GetPrefab(prefab.value()))
                problems.Add(fmt::format("the dialogue's {} has no template '{}'", element.name(), prefab.value()));
        }
    }
}

/// Answers whether a move was asked for.
bool RehearseOnce(Driver& driver, const LevelDesign& level, uint64_t seed) {
    const SessionInfo& session = StartLevel(driver, level, seed);
    if (!driver.WaitUntil(SessionInfo::IsPlaying, kStartSeconds)) throw Failure("the level does not start");
    if (ILiveContent::Count<Dialogue>() > 1) throw Failure("it has more than one dialogue");

    Running pupil = StartPupil();
    const bool hasEnded = driver.WaitUntil([] { return !IsDialogueRunning(); }, kLongestDialogueSeconds);
    // The pupil is stopped before either failure below is thrown, so that it does not play on into
    // the next level.
    pupil.Stop();
    if (!hasEnded) throw Failure("its dialogue does not end for a player who follows the hand");
    if (!session.isPlaying) throw Failure("it is over before its dialogue");
    // A changed count means that a move was spent: a level of 20 moves that stands at 19 gives
    // true.
    return session.GetMovesCount() != level.movesCount;
}

}  // namespace

std::vector<std::string> Rehearse(Driver& driver, const LevelDesign& level) {
    Findings problems;
    // Counts everything but plain information, unlike `CheckData`, which takes faults alone.
    const Log::Subscription listener([&](Log::Level severity, std::string_view line) {
        if (severity != Log::Level::Info) problems.Add(line);
    });
    ReadScript(level, problems);
    problems.Try([&] {
        // Problems already found in the script keep the first board from being played, and one
        // found on a board stops the rest. A dialogue that spends no move does not depend on the
        // colours, so one board is enough for it.
        for (uint64_t seed = 1; seed <= kBoards && problems.lines().empty(); ++seed) {
            if (!RehearseOnce(driver, level, seed)) break;
        }
    });
    return problems.lines();
}

void CheckDialogues(Driver& driver, Findings& findings) {
    MarkStoryAsSeen();
    Game::Start("Level");
    if (!driver.WaitUntil([] { return !LevelAssistant::main->designs.empty(); }, kStartSeconds)) return;

    // Counts up from 1 to the first number without a design, so it relies on numbering without
    // gaps.
    for (int number = 1; LevelAssistant::main->GetDesign(number); ++number) {
        const auto level = LevelAssistant::main->LoadDesign(number);
        if (!level || !HasDialogue(*level)) continue;
        for (const std::string& problem : Rehearse(driver, *level)) {
            findings.Add(fmt::format("{}: {}", level->file, problem));
        }
    }
}

}  // namespace lark::tool
