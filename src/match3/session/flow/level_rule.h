#pragma once

#include <deque>
#include <map>
#include <optional>

#include "app/item_color.h"
#include "app/playing_mode.h"
#include "core/int2.h"
#include "core/live_content.h"
#include "core/localization_assistant.h"
#include "core/side.h"
#include "match3/session/flow/reaction.h"

namespace pugi {
class xml_node;
}

namespace lark {

class AnalyticsManager;
class CompleteBonus;
class ContentSound;
class SlotRenderer;

/// Praise that a rule can give by name.
struct ScoreBonus {
    static void Describe(Description<ScoreBonus>& type);

    std::string name;
    int score = 1;
    std::string clip;  ///< A sound.
    std::string text;  ///< As the banner shows it.
    int id = 0;
};

/// Runs a level from building the board to the result page, by taking it through the playing modes. Each mode has
/// a step before and a step after the rule's own, `SessionModes`; a step ends its mode by yielding the next one.
class LevelRule : public ILiveContent, public ILocalized {
public:
    /// The passes in which a new board's open colours are chosen.
    enum class GenerationType { AllUnkonwn, EvenSlots, OddSlots, EvenFinal };

    using Colors = std::vector<ItemColor>;
    using NearColors = std::map<Side, ItemColor>;

    static void Describe(Description<LevelRule>& type);

    /// The coins paid for the moves left at the last win.
    static inline int lastCoinsReward = 0;

    void Initialize() override;
    void OnFrame() override;
    void OnKill() override;
    void Run();

    PlayingMode GetMode() const;
    /// Only while the mode is `Wait`, as are the next two.
    void SetMode(PlayingMode newMode);
    void Complete();
    void Fail();

    /// Reorders the chips until there is a move and no ready match. False when it found no such order.
    bool Shuffle(bool immediate);
    /// Adds a move that the board will react to like any other.
    void GrantMove();
    /// Offers extra moves for coins.
    Sequence NoMoreMoves();

    std::vector<std::string> RequriedLocalizationKeys() const override;
    virtual Sequence SessionModes(PlayingMode playingMode);
    /// Called every frame. `point` is in the world, and zero while nothing is pressed.
    virtual void Control(bool isBegan, bool isPress, bool stoppedPressing, bool isOverUI, Vec2 point) = 0;
    virtual bool IsThereAnyMoves() = 0;
    /// Whether the board holds a match without any move.
    virtual bool IsThereAnySolutions() = 0;
    /// Those of `colors` that suit a cell with these neighbours, best first.
    virtual Colors ColorGeneration(const Colors& colors, const NearColors& nears, GenerationType type) = 0;
    virtual void Serialize(pugi::xml_node xml) const;
    virtual void Deserialize(pugi::xml_node xml);

    int movesOfferPrice = 10;
    int movesOfferCount = 5;        ///< 0 for no offer.
    int coinsRewardMultiplier = 2;  ///< Coins for each move left.
    int maxLevelBonus = 10;         ///< Rounds of matching after which the end-of-level bonus is cut short.
    /// How many times as fast, at most, the board runs once no move is left; 1 for never faster.
    int hurryUpTo = 64;
    std::vector<ScoreBonus> scoreBonus;
    Handle<SlotRenderer> slotRenderer;
    std::string soundTrack = "None";

    Handle<ContentSound> sound;
    /// The reporter registered when the level began, if any.
    Handle<AnalyticsManager> analyticsManager;
    /// Raised by every pass of matches or hits. A piece born at the present date ignores hits.
    int matchDate = 0;
    int eachMoveReaction = -1;  ///< The moves left when the reactions to a move were last queued.
    bool targetIsReached = false;

private:
    /// A reaction in the queue, with the sequence that runs it.
    class Reactor {
    public:
        Reactor(std::function<Sequence()> provider, Reaction* reaction)
            : reaction(reaction), provider(std::move(provider)), logic_(this->provider()) {}
        /// For a reaction that asks to run again.
        void Reset() { logic_ = provider(); }
        Sequence& logic() { return logic_; }

        Reaction* reaction;  ///< None for one that the session added.
        std::function<Sequence()> provider;
        bool endsMovePass = false;  ///< The last of those that one move queued.

    private:
        Sequence logic_;
    };
    /// Since the player, out of moves, began to wait for the reactions to hasty moves.
    struct Hurry {
        double realStart;
        double gameStart;
        int passesBehind;
    };

    Sequence SessionRoutine();
    Sequence DriveModes();
    Sequence Pipeline(PlayingMode playingMode);
    void Enter(PlayingMode playingMode);

    Sequence BeforeStep(PlayingMode playingMode);
    Sequence BeforeWait();
    Sequence BeforeReaction();
    Sequence BeforeTargetChecking();
    Sequence BeforeBooster();
    Sequence BeforeShuffle();
    Sequence BeforeResourceChecking();
    Sequence BeforeBonus();

    Sequence AfterStep(PlayingMode playingMode);
    Sequence AfterWait();
    Sequence AfterMatching();
    Sequence AfterGravity();
    Sequence AfterTargetChecking();

    /// The rule's reactions of that type, in order; for a move, those that the session added after them.
    static std::deque<Reactor> GenerateRectionList(LevelRule& rule, ReactionType type);
    void QueueReactors(ReactionType type);
    /// The passes of move reactions that are yet to run, whole or in part, those not queued yet among them.
    int PendingMovePasses() const;
    /// Sets the pace of the game for the present mode, and for the one that comes `next` when it is known.
    void Pace(PlayingMode next = PlayingMode::NA);
    void PayForMovesLeft() const;

    PlayingMode mode = PlayingMode::NA;
    int startMatchingDate = 0;
    int matchDateMemory = -1;  ///< `matchDate` when the board last came to rest.

    Reaction::List reactions;
    std::deque<Reactor> reactors;
    int queuedMovePasses_ = 0;
    std::optional<Hurry> hurry_;

    Handle<CompleteBonus> bonus;
    bool levelFinished = false;
    bool levelCompletedAnalyticSent = false;
    int levelLimiter = 0;
    bool limitMatching = false;
};

}  // namespace lark
