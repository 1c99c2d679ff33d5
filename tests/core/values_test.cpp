/*
 * Exercises the small value types and helpers, none of which needs a running engine: the seeded
 * random stream, grid types and ranges with their text forms, planes and sides, text and map
 * helpers, folder paths and colours. Many expectations pin exact numbers or messages, so a change
 * to a formula shows up here even if the new result looks reasonable.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "core/area.h"
#include "core/hsb_color.h"
#include "core/int3.h"
#include "core/pair.h"
#include "core/plugin_extension.h"
#include "core/tree_folder.h"
#include "core/utils.h"
#include "platform/regex.h"

namespace lark {
namespace {

using testing::ElementsAre;

// Exact results are pinned, since any change to the hash or the step would make a stored seed give
// different values.
TEST(URandom, GivesTheValuesThatLevelsWereSeededWith) {
    URandom stream(12);
    EXPECT_EQ(URandom::GetCode("abc"), 557691012);
    EXPECT_EQ(stream.Seed("abc"), 1286448079);
    EXPECT_EQ(stream.Value("abc"), 0.29952455f);
    // The braces matter: they fix the order of the three draws from left to right, which plain
    // function arguments would not.
    EXPECT_THAT((std::array{stream.Seed(), stream.Seed(), stream.Seed()}),
                ElementsAre(1033878523, 1576304926, 154760677));
    // Same answer as before the three draws, because a keyed call depends on the stream's seed and
    // not on its position.
    EXPECT_EQ(stream.Seed("abc"), 1286448079);
    EXPECT_LT(URandom::GetCode(std::string(1, '\0')), 0);
}

TEST(URandom, AnIndexStaysInsideTheListWhenTheValueIsOne) {
    URandom probe(0);
    // Looks for the state just before a draw of exactly 1. The loop keeps the state after each
    // smaller value, so a stream started from the last one kept draws 1 next.
    int64_t last = 0;
    while (probe.Value() < 1) last = probe.last;
    EXPECT_EQ(URandom(0, last).Range(0, 4), 5);
    // At a value of 1 Range(0, 4) gives 5, while Index holds the result to the last place, 4.
    EXPECT_EQ(URandom(0, last).Index(5), 4);
}

TEST(URandom, ChoosesByWeight) {
    URandom stream(12);  // The key's value is 0.2995.
    // The weights add up to 10, so 0.2995 points at 2.995. That is past the 2 of a and within the
    // 3 reached by b. With no weight at all the first entry is chosen.
    EXPECT_EQ(stream.ValueByProbability<char>({{'a', 2}, {'b', 1}, {'c', 7}}, "abc"), 'b');
    EXPECT_EQ(stream.ValueByProbability<char>({{'a', 0}, {'b', 0}}, "abc"), 'a');
    EXPECT_EQ(stream.ValueByProbability<char>({{'a', 0}}), 'a');
    // Still the starting seed: keyed choices do not move the stream, and neither does an unkeyed
    // one without any weight.
    EXPECT_EQ(stream.last, 12);
}

TEST(GridTypes, ParseTheirStoredForms) {
    // The form may stand anywhere in the text, and "(x)" is passed over. One space is allowed
    // after the comma, but none before a number at the start or before the comma.
    EXPECT_EQ(int2::Parse("at (x) (3, -1) or so"), (int2{3, -1}));
    EXPECT_EQ((int2{INT32_MIN, 7}).ToString(), "(-2147483648, 7)");
    EXPECT_EQ((int2{0, INT32_MAX}).ToString(), "(0, 2147483647)");
    EXPECT_EQ(int3::Parse(int3{1, -2, 3}.ToString()), (int3{1, -2, 3}));
    EXPECT_EQ(IntRange::Parse(IntRange(5, 2).ToString()), IntRange(5, 2));
    EXPECT_EQ(FloatRange::Parse("(.5,2)"), FloatRange(0.5f, 2));
    for (const char* text : {"", "( 1,2)", "(1 ,2)", "(1,2", "(1)", "(1,2,3)", "(1,)", "(99999999999,1)"}) {
        EXPECT_THROW(int2::Parse(text), std::invalid_argument) << text;
    }
    // Ranges are stricter than int2: no minus sign and no space after the comma.
    for (const char* text : {"(-1,2)", "(1, 2)", "(1.5,2)"}) EXPECT_THROW(IntRange::Parse(text), std::invalid_argument);
}

TEST(GridTypes, SayWhatFormAFaultyTextMustHave) {
    const auto messageOf = [](auto parse) {
        try {
            parse("(a)");
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
        // Returned when nothing is thrown, so a missing error shows up as a wrong message.
        return std::string("no error");
    };
    EXPECT_EQ(messageOf(int2::Parse), R"x(Can't to parse "(a)" to int2 format. It must have next format: (int,int))x");
    EXPECT_EQ(messageOf(int3::Parse),
              R"x(Can't to parse "(a)" to int3 format. It must have next format: (int,int,int))x");
    EXPECT_EQ(messageOf(IntRange::Parse),
              R"x(Can't to parse "(a)" to IntRange format. It must have next format: (int,int))x");
    EXPECT_EQ(messageOf(FloatRange::Parse),
              R"x(Can't to parse "(a)" to FloatRange format. It must have next format: (float,float))x");
    EXPECT_THROW(Regex("(?<x"), std::invalid_argument);
}

TEST(GridTypes, PlanesPutTheTwoAxesWhereTheySay) {
    const struct {
        Asix2 plane;
        bool inverted;
        Vec3 vector;
    } kCases[] = {
        {Asix2::XY, false, {2, 3, 0}}, {Asix2::XY, true, {3, 2, 0}},  {Asix2::XZ, false, {2, 0, 3}},
        {Asix2::XZ, true, {3, 0, 2}},  {Asix2::YZ, false, {0, 0, 0}}, {static_cast<Asix2>(7), false, {0, 0, 0}},
    };
    // ToVector knows no YZ plane and gives zero for it, as for a value outside the enum. To3D
    // below does place points on YZ.
    for (const auto& [plane, inverted, vector] : kCases) {
        EXPECT_EQ(int2(2, 3).ToVector(plane, inverted), vector) << static_cast<int>(plane) << inverted;
    }
    for (const Asix2 plane : {Asix2::XY, Asix2::XZ, Asix2::YZ}) {
        for (const bool inverted : {false, true}) {
            const Vec3 placed = Utils::To3D({2, 3}, 9, plane, inverted);
            EXPECT_EQ(Utils::To2D(placed, plane, inverted), Vec2(2, 3)) << static_cast<int>(plane) << inverted;
            // Scale multiplies axis by axis, so the flat part and the depth part add up to the
            // whole point again.
            EXPECT_EQ(Utils::Scale(placed, {1, 1, 0}) + Utils::Scale(placed, {0, 0, 1}), placed);
        }
    }
    EXPECT_EQ(Utils::To3D({2, 3}, 9, Asix2::YZ, false), Vec3(9, 2, 3));
    EXPECT_EQ(Utils::To2D({1, 2, 3}, static_cast<Asix2>(-1)), Vec2(0, 0));

    // The hash is that of the text "2,3", without the brackets and the space that ToString writes.
    EXPECT_EQ(int2(2, 3).GetHashCode(), std::hash<std::string_view>()("2,3"));
    EXPECT_TRUE(area({1, 2}, {3, 4}).Equals(area({1, 2}, {3, 4}).GetClone()));
    // The hash of a pair ignores the order of its two values.
    EXPECT_EQ((Pair<int>{1, 2}.GetHashCode()), (Pair<int>{2, 1}.GetHashCode()));
}

TEST(GridTypes, AreasRangesAndSides) {
    const area room{.size = {2, 2}};
    // Points come with x in the outer loop and y in the inner one.
    EXPECT_THAT(room.GetPoints(), ElementsAre(int2{0, 0}, int2{0, 1}, int2{1, 0}, int2{1, 1}));
    // The two areas share only the point (1, 1). That is enough to intersect, but the second one
    // reaches outside the room.
    EXPECT_TRUE(room.IsItIntersect({{1, 1}, {5, 5}}));
    EXPECT_FALSE(room.IsItInclude(area{{1, 1}, {5, 5}}));

    // Halves go to the even neighbour: 1.5 becomes 2, and so does 2.5.
    EXPECT_EQ(IntRange(0, 3).Lerp(0.5f), 2);
    EXPECT_EQ(IntRange(0, 5).Lerp(0.5f), 2);
    EXPECT_EQ(Utils::RotateSide(Side::Right, -1), Side::BottomRight);
    EXPECT_FALSE(Utils::IsStraight(Side::Null));
    for (const Side side : Utils::allSides) {
        EXPECT_EQ(int2::zero + side + Utils::MirrorSide(side), int2::zero);
        EXPECT_LT(Distance({Utils::Cos(side), Utils::Sin(side)}, Direction(Utils::ToAngle(side))), 1e-4f);
    }
}

TEST(Utils, UnsortMovesEveryElement) {
    for (int seed = 0; seed < 50; ++seed) {
        URandom stream(seed);
        // Odd seeds use the stream and even ones pass null, so both sources of chance are covered.
        const auto order = Utils::Unsort(std::array{0, 1, 2, 3, 4}, seed % 2 ? &stream : nullptr);
        EXPECT_THAT(order, testing::UnorderedElementsAre(0, 1, 2, 3, 4));
        // Stronger than a shuffle: no element may stay in its own place.
        for (int i = 0; i < 5; ++i) EXPECT_NE(order[i], i);
    }
}

TEST(Utils, AKeyedChoiceDependsOnTheSeedAndTheKeyAlone) {
    constexpr std::array kLetters{'a', 'b', 'c', 'd', 'e'};
    URandom stream(12);  // The key's value is 0.2995.
    // 0.2995 of five letters is 1.4976, which falls on index 1.
    EXPECT_EQ(Utils::GetRandom(kLetters, stream, "abc"), 'b');
    // Moves the stream on, to show that the keyed choice neither depends on its position nor
    // changes it.
    stream.Seed();
    const int64_t last = stream.last;
    EXPECT_EQ(Utils::GetRandom(kLetters, stream, "abc"), 'b');
    EXPECT_EQ(stream.last, last);
    EXPECT_EQ(Utils::GetRandom(std::vector<char>{}, stream, "abc"), '\0');

    std::set<char> bySeed;
    for (int seed = 0; seed < 20; ++seed) {
        URandom fresh(seed);
        bySeed.insert(Utils::GetRandom(kLetters, fresh, "abc"));
    }
    EXPECT_GT(bySeed.size(), 1);
}

TEST(Utils, FormatsTextsAndRefusesABadPlaceholder) {
    // A format of 00 pads 7 to "07", doubled braces stand for single ones, and a width of 3 aligns
    // to the right or, when negative, to the left.
    EXPECT_EQ(Utils::FormatText("{1:00}:{0} {{Level}} [{1,3}|{0,-3}]", "go", 7), "07:go {Level} [  7|go ]");
    for (const char* bad : {"{2}", "{Level}", "{0", "0}", "{-1}", "{0,x}"}) {
        EXPECT_THROW(Utils::FormatText(bad, "go", 7), std::invalid_argument) << bad;
    }
    EXPECT_EQ(Utils::NameFormat("ActionBigRedBomb", "Action"), "Big Red Bomb");
    EXPECT_EQ(Utils::NameFormat("ActionBigRedBomb", "Action", "Bomb", false), "BigRed");
    // Each capital starts a new word, so a run of capitals is split into letters.
    EXPECT_EQ(Utils::NameFormat("OK theUFO"), "O K the U F O");
    EXPECT_EQ(Utils::Join(std::vector{3, 1, 4}, ", "), "3, 1, 4");
    EXPECT_EQ(Utils::Join(std::vector<std::string>{}, ","), "");
}

TEST(Utils, MapsAreAddedToOnlyWhenAsked) {
    std::map<std::string, int> counts{{"a", 1}, {"b", 2}};
    // GetAndAdd adds a zero for a missing key and returns a reference, so the stored count becomes
    // 1.
    ++Utils::GetAndAdd(counts, "c");
    Utils::Set(counts, "a", 5);
    // Get answers the default for a missing key without adding it, which the size of 3 below
    // confirms.
    EXPECT_EQ(Utils::Get(counts, "d"), 0);
    // The result is a filtered copy without the even 2 of b, and the map itself keeps its entries.
    const auto odd = Utils::RemoveAll(counts, [](const auto& entry) { return entry.second % 2 == 0; });
    EXPECT_THAT(odd, ElementsAre(std::pair{"a", 5}, std::pair{"c", 1}));
    EXPECT_EQ(counts.size(), 3);
    EXPECT_EQ(Utils::Count(counts, [](const auto& entry) { return entry.second > 1; }), 2);
    EXPECT_TRUE(Utils::IsNullOrEmpty(static_cast<const std::string*>(nullptr)));
    EXPECT_TRUE(Utils::IsNullOrEmpty(std::string()));
}

TEST(TreeFolder, PartsItsFullPathAtTheLastSlash) {
    const struct {
        std::string_view written, path, name, read;
    } kCases[] = {
        {"board/pieces/bombs", "board/pieces", "bombs", "board/pieces/bombs"},
        {"bombs", "", "bombs", "bombs"},
        {"board/", "board", "", "board/"},
        {"/bombs", "", "bombs", "bombs"},
        {"", "", "", ""},
    };
    for (const auto& each : kCases) {
        // Both fields start with a value, so one that the setter failed to clear would show.
        TreeFolder folder{.path = "old", .name = "old"};
        folder.fullPath(each.written);
        EXPECT_EQ(folder.path, each.path) << each.written;
        EXPECT_EQ(folder.name, each.name) << each.written;
        // An empty path adds no slash when read back, so "/bombs" returns as "bombs", while
        // "board/" keeps its slash.
        EXPECT_EQ(folder.fullPath(), each.read) << each.written;
    }
    EXPECT_EQ(std::hash<TreeFolder>{}({.path = "a/b", .name = "c"}), std::hash<std::string>{}("a/b/c"));
}

TEST(HSBColor, RoundTripsAndBlendsTheShortWay) {
    // Grey and black are included because they have no hue of their own and must still return
    // unchanged.
    for (const uint32_t rgb : {0xFF0000, 0x20C040, 0x3050F0, 0xE02080, 0x808080, 0x000000}) {
        const Color error = HSBColor::FromColor(Color::Hex(rgb)).ToColor() - Color::Hex(rgb);
        EXPECT_LT(std::abs(error.r) + std::abs(error.g) + std::abs(error.b), 1e-5f) << rgb;
    }
    // From 350 to 30 degrees the short way is 40 across zero, so halfway is 10. The long way would
    // give 190.
    EXPECT_NEAR(HSBColor::Lerp({350.f / 360, 1, 1}, {30.f / 360, 1, 1}, 0.5f).h, 10.f / 360, 1e-5f);
}

}  // namespace
}  // namespace lark
