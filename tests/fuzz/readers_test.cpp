/*
 * Gives each reader its own seeds, which it must accept, and then damaged copies of them, which it
 * may refuse but must not throw on. The random source starts from a fixed number, so a failing run
 * can be repeated. The suite runs once for each fuzz target, under the target's name.
 */
#include "platform/random.h"
#include "support/fuzz_targets.h"
#include "support/game_fixture.h"

namespace lark {
namespace {

// The limits of a 32-bit integer, the top of a 64-bit one, a power too large for a float, and a
// word that some number parsers accept.
constexpr std::array kNumbers{"-1", "0", "2147483647", "-2147483648", "9223372036854775807", "1e39", "nan"};

std::string Mutated(std::string bytes, RandomSource& random) {
    // An erase can leave nothing behind. The loop then stops, as there is no position left to
    // pick.
    for (int left = random.Range(1, 4); left > 0 && !bytes.empty(); --left) {
        const auto somewhere = [&] { return static_cast<size_t>(random.Range(0, static_cast<int>(bytes.size()))); };
        const size_t at = somewhere();
        // With no digit from here on, the search gives npos, which becomes the end of the text, so
        // the number is appended.
        const size_t digit = std::min(bytes.find_first_of("0123456789", at), bytes.size());
        switch (random.Range(0, 4)) {
            case 0: bytes[at] = static_cast<char>(random.Next()); break;
            case 1: bytes.erase(at, random.Range(1, 40)); break;
            case 2: bytes.insert(at, bytes.substr(somewhere(), random.Range(1, 40))); break;
            // Swaps a whole run of digits for one of the numbers: in "ab12c" with `at` 1, `digit`
            // is 2 and the run is 4 - 2 = 2 long, which may give "ab-1c". A run that reaches the
            // end gives an oversized count, which `replace` cuts to what is there.
            default: bytes.replace(digit, bytes.find_first_not_of("0123456789", digit) - digit, random.Pick(kNumbers));
        }
    }
    return bytes;
}

class Readers : public GameFixture, public testing::WithParamInterface<FuzzTarget> {};

TEST_P(Readers, TakeTheirSeedsAndSurviveMutationsOfThem) {
    StartGame(FuzzTarget::kScene);
    Log::SetPrintedLevel(Log::Level::Fault);
    const FuzzTarget& target = GetParam();
    const std::vector<std::string> seeds = target.seeds();
    for (const std::string& seed : seeds) EXPECT_TRUE(target.read(seed)) << seed;

    // Some mutations must get past the first check, or the share would try nothing but the refusal.
    RandomSource random(1);
    int taken = 0;
    for (int left = target.name == "replies" ? 100 : 1000; left > 0; --left) {
        const std::string bytes = Mutated(random.Pick(seeds), random);
        ASSERT_NO_THROW(taken += target.read(bytes)) << bytes;
    }
    EXPECT_GT(taken, 0);
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Readers, testing::ValuesIn(FuzzTarget::All().begin(), FuzzTarget::All().end()),
                         [](const auto& target) { return std::string(target.param.name); });

}  // namespace

void PrintTo(const FuzzTarget& target, std::ostream* stream) {
    *stream << target.name;
}

}  // namespace lark
