#include "core/u_random.h"

#include <cmath>
#include <limits>
#include <optional>

#include "core/utf16.h"
#include "engine/run_reset.h"
#include "platform/random.h"

namespace lark {
namespace {

/// The products wrap, so they are taken unsigned; the remainder keeps the sign of what they wrapped to.
int64_t Step(int64_t value, int64_t factor) {
    const uint64_t product =
        static_cast<uint64_t>(value) * static_cast<uint64_t>(factor) * static_cast<uint64_t>(URandom::a);
    return static_cast<int64_t>(product + URandom::c) % URandom::m;
}

// Each run draws its own seeds from its own random source, so that one seed gives one game.
std::optional<URandom> mainStream;
std::optional<URandom> staticStream;
const RunReset kForgetStreams{[] {
    mainStream.reset();
    staticStream.reset();
}};

}  // namespace

URandom::URandom() : URandom(genericRandom().Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max())) {}

RandomSource& URandom::genericRandom() {
    return Random();
}

URandom& URandom::main() {
    if (!mainStream) mainStream.emplace();
    return *mainStream;
}

URandom& URandom::staticMain() {
    if (!staticStream) staticStream.emplace(12);
    return *staticStream;
}

int64_t URandom::GetCode(std::string_view key) {
    int64_t code = c;
    ForEachUtf16Unit(key, [&](char16_t unit) { code = Step(code, unit == 0 ? -1 : unit); });
    return code;
}

int64_t URandom::Evaluate(int64_t current, Key key) {
    return key ? Step(seed, GetCode(*key)) : last = Step(current, 1);
}

float URandom::Value(Key key) {
    return std::abs(static_cast<float>(Seed(key)) * 0x1p-32f);
}

float URandom::Range(float min, float max, Key key) {
    const auto [low, high] = std::minmax(min, max);
    // Apart from the sum, so that no compiler fuses the two and rounds differently.
    const float offset = (high - low) * Value(key);
    return low + offset;
}

int URandom::Range(int min, int max, Key key) {
    const auto [low, high] = std::minmax(min, max);
    const float drawn = Range(static_cast<float>(low), static_cast<float>(int64_t{high} + 1), key);
    return static_cast<int>(static_cast<int64_t>(std::floor(drawn)));
}

size_t URandom::Index(size_t count, Key key) {
    return std::min(static_cast<size_t>(Range(0, static_cast<int>(count) - 1, key)), count - 1);
}

void URandom::InvokeCase(const Case& choice, Key key) {
    if (const auto action = ValueByProbability(choice.events, key)) action();
}

}  // namespace lark
