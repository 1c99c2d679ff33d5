#include "tool/play/chain_player.h"

#include "core/collections.h"
#include "match3/session/board/running_level.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/rules/match_chain_rule.h"

namespace lark::tool {
namespace {

using Path = AreaRules::Slots;

/// Adds every way on from `path` that ends only where it must: at a dead end, or as a long line.
void FindPaths(Path& path, int longest, std::vector<Path>& found) {
    const size_t foundBefore = found.size();
    for (const Side side : Utils::straightSides) {
        Slot* next = (*path.back())[side];
        if (std::ssize(path) >= longest || !next || !MatchChainRule::CanFollow(path, *next)) continue;
        path.emplace_back(next);
        FindPaths(path, longest, found);
        path.pop_back();
    }
    if (found.size() == foundBefore && path.size() > 1) found.push_back(path);
}

/// The paths from each cell that has any.
std::vector<std::vector<Path>> PathsByStart(const MatchChainRule& rule) {
    std::vector<std::vector<Path>> starts;
    for (Slot& slot : Slot::allActive) {
        if (!MatchChainRule::CanFollow({}, slot)) continue;
        std::vector<Path> found;
        Path path{slot};
        FindPaths(path, rule.maxStackSize, found);
        if (!found.empty()) starts.push_back(std::move(found));
    }
    return starts;
}

// All in one frame, since the rule takes a path that no finger holds as released.
void Draw(MatchChainRule& rule, const Path& path) {
    rule.StartFillingStack();
    for (Slot& slot : Alive(path)) rule.AddSlotToStack(slot);
    rule.ReleaseStack();
}

}  // namespace

bool ChainPlayer::IsSuitableFor(const SessionInfo& session) const {
    return session.rule && session.rule->Is<MatchChainRule>();
}

Sequence ChainPlayer::Play(Selector selector) const {
    const Handle rule(RunningLevel::Rule().As<MatchChainRule>());
    const auto worth = [rule](const Path& path) {
        const Path cleared = rule->ClearedBy(path);
        return Assess(cleared) + static_cast<int>(cleared.size());
    };

    for (; rule; co_await NextFrame()) {
        if (!rule->CanIWait()) continue;
        std::vector<Path> candidates;
        for (const std::vector<Path>& paths : PathsByStart(*rule)) {
            candidates.push_back(selector == Selector::Best ? Utils::GetMax(paths, worth) : Utils::GetRandom(paths));
        }
        if (candidates.empty()) continue;
        Draw(*rule, selector == Selector::Best ? Utils::GetMax(candidates, worth) : Utils::GetRandom(candidates));
        co_await Seconds(kSecondsAfterMove);
    }
}

}  // namespace lark::tool
