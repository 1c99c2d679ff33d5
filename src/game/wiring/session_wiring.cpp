/*
 * Hands the app and the profile floor what they need to know of the match-3 session, as copied
 * values rather than pointers. The facts are a snapshot, so a caller has to ask again after a
 * move.
 */
#include "app/ports.h"
#include "game/wiring/wiring.h"
#include "match3/session/flow/level_assistant.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/map/level_map_displayer.h"
#include "profile/ports.h"

namespace lark {
namespace {

// Empty when no level is selected. The values are matched by position: the number, then the three
// star scores in rising order of stars.
std::optional<app_ports::LevelFacts> SelectedLevel() {
    const LevelDesign* level = LevelDesign::selected.get();
    if (!level) return std::nullopt;
    return app_ports::LevelFacts{level->number, level->firstStarScore, level->secondStarScore, level->thirdStarScore};
}

std::optional<app_ports::SessionFacts> RunningSession() {
    const SessionInfo* session = SessionInfo::current.get();
    if (!session) return std::nullopt;
    return app_ports::SessionFacts{session->score, session->GetMovesCount(), session->isPlaying};
}

// Keeps the order of the designs, without sorting or dropping repeats; the list is empty before
// LevelAssistant::main is set.
std::vector<int> LevelNumbers() {
    std::vector<int> numbers;
    if (!LevelAssistant::main) return numbers;
    for (const auto& design : LevelAssistant::main->designs) numbers.push_back(design->number);
    return numbers;
}

}  // namespace

void WireSession() {
    app_ports::selectedLevel.Connect(SelectedLevel);
    app_ports::runningSession.Connect(RunningSession);
    profile_ports::levelNumbers.Connect(LevelNumbers);
    profile_ports::refreshLevelMap.Connect(LevelMapDisplayer::RefreshAll);
    profile_ports::removeSavedSession.Connect(SessionInfo::RemoveSavedSession);
}

}  // namespace lark
