/*
 * Builds a level's text by chance, as the number alone decides. A Draft draws the board's size,
 * rule and direction of fall as it is constructed, and its Write then adds goals, pieces,
 * generators and extensions in a fixed order. The goals come first because the flags that they
 * set, hasFlood_ and hasIngredients_, steer what goes into the cells. All placing works on the
 * shared map cells_, where a cell gathers marks joined by '+'. RandomLevelText parses each draft
 * and returns the first one without a fatal problem.
 */
#include "tool/play/random_level.h"

#include <array>

#include <fmt/format.h>

#include "match3/session/level/level_check.h"
#include "platform/random.h"
#include "tool/level_drawing.h"

namespace lark::tool {
namespace {

/// A symbol of the legend.
struct Piece {
    std::string_view symbol;
    // Zero writes the symbol bare. Otherwise a number from 1 up to this one follows it, so {"GB",
    // 4} gives GB1, GB2, GB3 or GB4.
    int mostLayers = 0;
    /// The goal that asks for all of them, if there is one.
    std::string_view goal;
};

constexpr Piece kChips[] = {{"H"},
                            {"V"},
                            {"B"},
                            {"R"},
                            {"C"},
                            {"K"},
                            {"PE"},
                            {"ST"},
                            {"LV", 0, "LavaChipGoal"},
                            {"PB", 0, "PaintBucketGoal"},
                            {"DY", 20}};
constexpr Piece kTapBombs[] = {{"TH"}, {"TV"}, {"TB"}, {"TK"}};
constexpr Piece kSolidBlocks[] = {{"MB", 4, "MetalBoxGoal"}, {"GB", 4, "GiftBoxGoal"}, {"SW", 3, "SandwichGoal"},
                                  {"JL", 3, "GellyGoal"},    {"LP", 2, "LampGoal"},    {"X"}};
constexpr Piece kCovers[] = {{"BU", 4, "BubbleGoal"}, {"LK", 4, "LockGoal"}, {"IC", 0, "IceGoal"}};
constexpr Piece kFloors[] = {{"G", 3, "GlassGoal"}, {"CP", 3}, {"DT", 3, "DirtGoal"}, {"WT"}};
constexpr Piece kBigBlocks[] = {{"SAFE"}, {"PAL", 4}, {"SHELL"}};

constexpr std::array kRules{"MatchThreeSwapRule", "MatchClickRule", "MatchChainRule"};
/// The last is for the swap rule alone.
constexpr std::array kBonuses{"", "BombsBonus", "AirstrikeBonus", "AutoPlayBonus"};

struct Fall {
    // The way from a cell to the next one in the direction of fall. Up is positive y, so the cell
    // a piece comes from is `cell - step`.
    int2 step;
    std::string_view sign;
};
// The first entry must stay the downward one: fall_ takes it for levels without arrows.
constexpr std::array<Fall, 4> kFalls{{{{0, -1}, "↓"}, {{0, 1}, "↑"}, {{-1, 0}, "←"}, {{1, 0}, "→"}}};

// Defines the symbols LUCK and CHUTE, which PlaceGenerators puts down, so a rename has to be made
// in both places. CDATA keeps the inner elements as the plain text of their parameter.
constexpr std::string_view kLegend = R"(
    <c symbol="LUCK" name="Generator" type="2">
      <p name="probability_StoneChip" value="0.05"/><p name="probability_Pearl" value="0.05"/>
      <p name="probability_LavaChip" value="0.02"/><p name="probability_PaintBucket" value="0.02"/>
      <p name="probability_Dynamite" value="0.02"/>
    </c>
    <c symbol="CHUTE" name="GeneratorExtended" type="2">
      <p name="chip"><![CDATA[<c name="SimpleChip" type="0"><p name="_weight" value="12"/></c>]]></p>
      <p name="bomb"><![CDATA[<c name="SimpleBomb" type="0"><p name="_weight" value="1"/></c>]]></p>
    </c>)";

/// One try, which the game may refuse.
class Draft {
public:
    Draft(int number, RandomSource& random) : number_(number), random_(random) {}

    // Works once per Draft, since each step appends to cells_, goals_ or extensions_. Big pieces
    // must come before FillCells, because they need empty cells, and generators and the teleport
    // after it, because it fills just the cells that are still empty.
    std::string Write() && {
        AddGoal("ColorCollectionGoal", Parameter("count", 1) + Parameter("count_0", random_.Range(10, 60)));
        AddSpecialGoal();
        // The upper bound of an integer range is excluded, so this makes 0, 1 or 2 attempts, and
        // an attempt may place nothing.
        for (int left = random_.Range(0, 3); left > 0; --left) PlaceBigPiece();
        FillCells();
        PlaceGenerators();
        if (Chance(0.3f)) PlaceTeleport();
        if (Chance(0.3f)) AddWalls();
        if (hasArrows_) AddArrows();
        // The list has one entry per piece placed, so a goal whose pieces are frequent is more
        // likely to be picked. The goals come from pieces that are on the board.
        if (!destroyAllGoals_.empty() && Chance(0.5f)) AddGoal(random_.Pick(destroyAllGoals_));
        return Text();
    }

private:
    // Each call uses up a draw. Adding, dropping or reordering calls therefore changes the levels
    // that the numbers give.
    bool Chance(float chance) { return random_.Value() < chance; }
    int2 AnyCell() { return {random_.Range(0, size_.x), random_.Range(0, size_.y)}; }
    bool IsOnBoard(int2 cell) const { return area{{0, 0}, size_}.IsItInclude(cell); }
    std::string& At(int2 cell) { return cells_[cell]; }

    // Marks pile up in the order they are put: "MB2" and then "G1" gives "MB2+G1". A cell marked
    // "#" takes nothing more, so callers need not check for it.
    void Put(int2 cell, std::string_view mark) {
        if (std::string& marks = At(cell); marks != "#") marks += fmt::format("{}{}", marks.empty() ? "" : "+", mark);
    }

    void PutOneOf(int2 cell, std::span<const Piece> pieces) {
        const Piece piece = random_.Pick(pieces);
        const std::string layers = piece.mostLayers > 0 ? std::to_string(random_.Range(1, piece.mostLayers + 1)) : "";
        Put(cell, fmt::format("{}{}", piece.symbol, layers));
        if (!piece.goal.empty()) destroyAllGoals_.push_back(piece.goal);
    }

    // The top row comes first, each row from left to right, which Drawing relies on for its line
    // breaks. For origin {3, 4} and size {2, 2} that is {3, 5}, {4, 5}, {3, 4}, {4, 4}.
    static std::vector<int2> CellsOf(int2 origin, int2 size) {
        std::vector<int2> cells;
        for (int y = size.y - 1; y >= 0; --y) {
            for (int x = 0; x < size.x; ++x) cells.push_back(origin + int2{x, y});
        }
        return cells;
    }

    static std::string Parameter(std::string_view name, int value) {
        return fmt::format(R"(<param name="{}" value="{}"/>)", name, value);
    }

    void AddGoal(std::string_view type, std::string_view parameters = {}) {
        goals_ += fmt::format("\n    <goal type=\"{}\">{}</goal>", type, parameters);
    }

    // One draw decides between flood and ingredients, so no level has both: 0.05 gives a flood,
    // 0.9 ingredients and 0.5 neither. Timer and stars have draws of their own and can join
    // either.
    void AddSpecialGoal() {
        const float draw = random_.Value();
        hasFlood_ = draw < 0.12f;
        hasIngredients_ = draw > 0.85f;
        if (hasFlood_) AddGoal("FloodGoal", Parameter("count", random_.Range(0, 3)));
        if (hasIngredients_) AddGoal("IngredientsGoal", Parameter("target", 2) + Parameter("active", 2));
        if (Chance(0.1f)) AddGoal("TimerGoal", Parameter("timer", random_.Range(10, 60)));
        if (Chance(0.1f)) AddGoal("StarsGoal");
    }

    // The origin is the lower left cell of a block two wide and two high, or three high for the
    // bear. If a cell of it is off the board or taken, the attempt is dropped without a retry.
    void PlaceBigPiece() {
        const int2 origin = AnyCell();
        const bool isBear = Chance(0.25f);
        const std::vector<int2> cells = CellsOf(origin, {2, isBear ? 3 : 2});
        if (!std::ranges::all_of(cells, [&](int2 cell) { return IsOnBoard(cell) && At(cell).empty(); })) return;

        // Marking every cell keeps FillCells out of the whole block. The piece itself is then
        // added to the origin alone, which reads "_+SAFE" or "DT+BEAR", for example.
        for (const int2 cell : cells) Put(cell, isBear ? "DT" : "_");
        if (!isBear) return PutOneOf(origin, kBigBlocks);
        Put(origin, "BEAR");
        destroyAllGoals_.emplace_back("GummyBearGoal");
    }

    void FillCells() {
        const float density = random_.Range(0.03f, 0.15f);
        for (const int2 cell : CellsOf({0, 0}, size_)) {
            if (At(cell).empty()) FillCell(cell, density);
            // Marks the cells from which the next step of the fall leaves the board. For a
            // downward fall these are the row y = 0.
            if (hasIngredients_ && !IsOnBoard(cell + fall_.step)) Put(cell, "HD");
        }
    }

    // A cell gets a solid block, or else a chip with perhaps a cover, and either may get a floor
    // as well. At density 0.1 a block has a chance of 10% and a floor of 20%.
    void FillCell(int2 cell, float density) {
        // Returning here matters: PutOneOf would list the goals of pieces that Put then drops.
        if (Chance(0.04f)) return Put(cell, "#");
        if (Chance(density)) {
            PutOneOf(cell, kSolidBlocks);
        } else {
            PutChip(cell, density);
            if (Chance(density)) PutOneOf(cell, kCovers);
        }
        if (Chance(2 * density)) PutOneOf(cell, kFloors);
    }

    void PutChip(int2 cell, float density) {
        if (Chance(density)) return PutOneOf(cell, kChips);
        if (rule_ == "MatchClickRule" && Chance(density / 2)) return PutOneOf(cell, kTapBombs);
        if (hasFlood_ && Chance(0.1f)) return Put(cell, "LB");
        Put(cell, hasIngredients_ && Chance(0.03f) ? "IN" : ".");
    }

    void PlaceGenerators() {
        constexpr std::array kKinds{"GEN", "GEN", "GEN", "GEN", "LUCK", "CHUTE"};
        for (const int2 cell : CellsOf({0, 0}, size_)) {
            // Without a flood, sources are the cells that the fall enters first: the top row when
            // it goes down. A flood has them in both the bottom and the top row, whatever the
            // fall.
            const bool isSource = hasFlood_ ? cell.y == 0 || cell.y == size_.y - 1 : !IsOnBoard(cell - fall_.step);
            if (isSource) Put(cell, hasIngredients_ && Chance(0.5f) ? "GIN" : random_.Pick(kKinds));
        }
    }

    void PlaceTeleport() {
        const int2 target = AnyCell();
        // Checked before either mark is put, so TP1 is not written without its @1.
        if (At(target) == "#") return;
        Put(target, "@1");
        Put(AnyCell(), "TP1");
    }

    void AddWalls() {
        AddExtension("Wall", [&](int2) { return Chance(0.12f) ? random_.Pick(std::array{"|", "_", "|_"}) : "."; });
    }

    void AddArrows() {
        AddExtension("AntiGravitation", [&](int2) {
            const Fall other = random_.Pick(kFalls);
            // A second direction opposite to the main one is refused: ↓ {0, -1} and ↑ {0, 1} add
            // up to {0, 0}.
            const bool forks = Chance(0.1f) && other.step + fall_.step != int2{0, 0};
            return Chance(0.02f) ? std::string(".") : fmt::format("{}{}", fall_.sign, forks ? other.sign : "");
        });
    }

    void AddExtension(std::string_view type, const auto& markOf) {
        extensions_ += fmt::format("\n    <exten type=\"{}\">{}</exten>", type, Drawing(markOf));
    }

    // Calls `markOf` once per cell, top row first, and starts a new line wherever x is 0. Slots
    // and extensions share this layout, so their entries line up cell by cell.
    std::string Drawing(const auto& markOf) const {
        std::string text;
        for (const int2 cell : CellsOf({0, 0}, size_)) {
            text += fmt::format("{} {}", cell.x == 0 ? "\n     " : "", markOf(cell));
        }
        return text + "\n  ";
    }

    std::string Text() {
        const char* bonus = kBonuses[random_.Range(0, rule_ == kRules[0] ? 4 : 3)];
        const char* physic = Chance(0.5f) ? "Straight" : "Realistic";
        const int colors = random_.Range(4, 7);
        // `size` holds the rows in play and `deepHeight` all rows. With 7 rows in play and 4 more
        // the text says 7, deep="1" and 11, and the drawing has 11 rows.
        return LevelFromDrawing(
            fmt::format(R"xml(<level number="{}" path="" type="{}" bonus="{}" physic="{}" size="({}, {})"
       deep="{:d}" deepHeight="{}" color="{}" moves="15" star1="30" star2="60" star3="90">
  <parameters/>
  <goals>{}</goals>
  <extensions>{}</extensions>
  <legend>{}</legend>
  <slots generators="none">{}</slots>
</level>)xml",
                        number_, rule_, bonus, physic, size_.x, rowsInPlay_, size_.y > rowsInPlay_, size_.y, colors,
                        goals_, extensions_, kLegend, Drawing([&](int2 cell) { return At(cell); })));
    }

    // The members below are initialised in the order of declaration, and later ones use earlier
    // ones, so the order must stay.
    const int number_;
    RandomSource& random_;
    // Takes turns by number without a draw: 7 % 3 is 1, the click rule. Every retry for a number
    // keeps its rule.
    const std::string_view rule_ = kRules[static_cast<size_t>(number_) % kRules.size()];
    const int rowsInPlay_ = random_.Range(5, 10);
    // Most boards are exactly the rows in play; about one in seven gets 2 to 7 rows on top of
    // them.
    const int2 size_{random_.Range(5, 10), rowsInPlay_ + (Chance(0.15f) ? random_.Range(2, 8) : 0)};
    const bool hasArrows_ = Chance(0.3f);
    const Fall fall_ = hasArrows_ ? random_.Pick(kFalls) : kFalls[0];
    bool hasFlood_ = false;
    bool hasIngredients_ = false;

    std::map<int2, std::string> cells_;
    std::vector<std::string_view> destroyAllGoals_;
    std::string goals_;
    std::string extensions_;
};

}  // namespace

std::string RandomLevelText(int number) {
    // The source is made once, outside the tries. Seeding it afresh for each would repeat the same
    // refused draft for ever.
    for (RandomSource random(static_cast<uint64_t>(number));;) {
        std::string text = Draft(number, random).Write();
        if (std::ranges::none_of(FindProblems(LevelDesign::Parse(text)), &LevelProblem::isFatal)) return text;
    }
}

}  // namespace lark::tool
