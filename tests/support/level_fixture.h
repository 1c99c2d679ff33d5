#pragma once

#include "app/project.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/flow/session_info.h"
#include "support/game_fixture.h"

namespace lark {

/// Plays small levels in the real level scene. Cells count from (0, 0) at the bottom left.
class LevelFixture : public GameFixture {
protected:
    /// Colours are shown as they are drawn.
    struct Level {
        /// As a level file draws its board (docs/levels.md), the top row first.
        std::string rows;
        int moves = 20;
        /// `goal` elements. By default, more red chips than any test collects.
        std::string goals = Collect({999});
        /// Whether the columns are refilled. Without, a board that has no move left is shuffled or given a bomb.
        bool generators = false;
        int colors = 6;
        std::string rule = "MatchThreeSwapRule";
        std::string bonus;
        /// `exten` elements.
        std::string extensions;
        /// `c` elements, for symbols of this level alone.
        std::string legend;
        std::string physic;
        /// The rows in play; 0 for all. With fewer the level is deep.
        int height = 0;
    };

    /// A goal of so many red chips, so many green ones, and so on.
    static std::string Collect(const std::vector<int>& counts);
    static std::string Goal(std::string_view type, std::string_view parameter = "count", int value = 0);
    /// In the form the game reads.
    static std::string TextOf(const Level& level);
    /// With the board drawn in rows.
    static std::string DrawnTextOf(const Level& level);

    /// Opens the level scene, with the same seed every time, and waits for its first page.
    void OpenScene();
    /// Selects the level and starts it, in a new scene. Its board is not built yet.
    void Start(const Level& level);
    /// Starts the level and waits until the player may move.
    void Play(const Level& level);
    /// Until the board waits for the player, asks a question, or has gone.
    void Settle();

    /// With a real pointer. These do not wait for the board.
    void Drag(int2 from, int2 to);
    void Tap(int2 cell);

    /// The board in the form of `Level::rows`, with one blank between cells and without the generators.
    static std::string Picture();

    static SessionInfo& session() { return *SessionInfo::current; }
    static LevelRule& rule() { return *session().rule; }
};

}  // namespace lark
