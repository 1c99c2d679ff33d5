#pragma once

#include <map>

#include "core/collections.h"
#include "match3/session/flow/reaction.h"
#include "match3/session/level/level_design.h"

namespace lark {

class IBooster;
class IChipPhysic;
class IDeepLevelGoal;

/// From the colours of a level file to the colours shown.
using ColorMask = std::map<ItemColor, ItemColor>;

/// One level being played.
class SessionInfo {
public:
    struct Settings {
        bool mBoostersEnable = true;  ///< Boosters in play.
        bool sBoostersEnable = true;  ///< Boosters before play.
        bool allowsToSave = true;
        bool showHints = true;
    };

    /// What analytics hear of a session.
    using Figures = std::map<std::string, int>;

    static constexpr std::string_view sessionSaveKey = "lastSession";
    static constexpr std::string_view sessionCheckSumKey = "lastSession@";

    /// The running session, or the last one.
    static inline std::unique_ptr<SessionInfo> current;

    /// Copies a loaded level, gives every piece a colour and emits the rule and the goals. The board comes later.
    /// Empty and not baked.
    SessionInfo();
    explicit SessionInfo(LevelDesign& levelDesign);
    ~SessionInfo();

    static bool IsPlaying() { return current && current->isPlaying; }

    /// The same for one level and one `Project::randomSeed`. Colours that the level's own mask leaves open are
    /// chosen once and kept in it, so that the popup and the session agree.
    static ColorMask GetMask(LevelDesign& level);

    /// Only until the session is baked, as are both forms of `SetMask`.
    void SetDesign(LevelDesign design);
    void SetMask(ColorMask mask);
    void SetMask();
    /// Emits the rule and the goals, and with `colorGeneration` gives every piece of an open colour one.
    void Bake(bool colorGeneration);
    bool IsBaked() const { return baked; }

    const LevelDesign& design() const { return _design; }
    /// The board's set-up writes into the records of its copy.
    LevelDesign& design() { return _design; }
    int level() const { return _design.number; }
    /// The part of the board that is in play.
    const area& activeArea() const { return _activeArea; }

    void AddScorePoint(int count = 1);
    int GetScore() const { return score; }
    int GetStarCount() const { return _design.StarsFor(score); }
    StarType GetStar() const { return static_cast<StarType>(GetStarCount()); }
    void ReachTheThiedStar() { score = _design.thirdStarScore; }

    int GetMovesCount() const { return _design.movesCount; }
    bool OutOfLimit() const { return _design.movesCount < 1; }
    /// False when there was none.
    bool BurnMove();
    void BurnAllMoves() { _design.movesCount = 0; }
    void AddMove() { ++_design.movesCount; }

    const std::vector<Handle<ILevelGoal>>& GetGoals() const { return goals; }
    template <class Goal>
    bool IsLevelGoal() const {
        return Utils::Contains(goals, [](const auto& goal) { return dynamic_cast<Goal*>(goal.get()); });
    }
    /// Once true, it stays true.
    bool IsCompleteTarget();
    bool IsFaildedTarget() const;
    /// The mean progress of the goals, from 0 to 1.
    float GetGoalCompletition() const;
    /// Scrolls a deep level to where its goal wants it, and answers whether it did.
    bool DeepIndexUpdate(bool force = false);

    void AddReaction(std::unique_ptr<IReactionProvider> provider) { reactions.push_back(std::move(provider)); }
    const std::vector<std::unique_ptr<IReactionProvider>>& GetReactions() const { return reactions; }

    std::vector<std::string> SessionEventKeys() const;
    Figures SessionEventsDictionary() const;

    std::string ToXml() const;
    void Save(bool force = false) const;
    static void RemoveSavedSession();

    Settings settings;
    Handle<LevelRule> rule;
    std::vector<Handle<ILevelGoal>> goals;
    std::vector<std::unique_ptr<IReactionProvider>> reactions;
    IChipPhysic* chipPhysic = nullptr;
    ColorMask colorMask;
    Handle<IBooster> mBooster;  ///< The template of the booster that the player has just picked up.

    bool isPlaying = false;
    /// The player has passed this level before. A win pays as a first one, but opens no level.
    bool isReplay = false;
    bool boosterSelected = false;  ///< The menu of boosters before play has been passed.
    int score = 0;
    int starCount = 0;  ///< As last announced.
    int swapEvent = 0;  ///< Successful swaps.
    int deepIndex = 0;  ///< The lowest row in play.

private:
    void EmitGoals();
    /// Null when there is none.
    const IDeepLevelGoal* FirstDeepGoal(bool mustBeOpen) const;
    void SetDepth(int index);
    int DeepestIndex() const { return _design.deepHeight - _design.height(); }

    LevelDesign _design;
    area _activeArea;
    bool _isCompleteTarget = false;
    bool baked = false;
};

}  // namespace lark
