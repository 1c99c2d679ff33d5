/*
 * Lights a ring of dots in changing patterns. The first dot created copies itself round the rim
 * and runs the one sequence that switches the shared rule `func`. Every frame a dot asks that
 * rule, with its own place and the real time, whether it is lit, so the dots stay in step without
 * messages between them.
 */
#include "economy/rewards/wheel/spin_wheel_dot.h"

#include <cmath>

#include "engine/scene/description.h"
#include "engine/ui/image.h"

namespace lark {
namespace {

constexpr float kPatternSeconds = 2;
constexpr float kLeastFillSeconds = 0.2f;
constexpr double kNearlyWhole = 0.05;

/// The short way round, for places given in turns.
double DegreesBetween(double a, double b) {
    // `remainder` leaves at most half a turn either way: 0.95 and 0.05 are 0.1 of a turn apart, 36
    // degrees and not 324.
    return std::abs(std::remainder(a - b, 1)) * 360;
}

bool Blink(const SpinWheelDot&, double seconds) {
    return std::llround(2 * seconds) % 2 == 0;
}

bool OneRunner(const SpinWheelDot& dot, double seconds) {
    return DegreesBetween(seconds, dot.angle) < 40;
}

bool Alternate(const SpinWheelDot& dot, double seconds) {
    return std::llround(seconds) % 2 == dot.index % 2;
}

bool TwoRunners(const SpinWheelDot& dot, double seconds) {
    return DegreesBetween(seconds, dot.angle) < 30 || DegreesBetween(-seconds, dot.angle) < 15;
}

bool Fill(const SpinWheelDot& dot, double seconds) {
    return seconds - std::floor(seconds) > dot.angle;
}

bool IsWholeSecond() {
    return std::abs(std::remainder(Time::RealNow(), 1)) <= kNearlyWhole;
}

}  // namespace

void SpinWheelDot::Describe(Description<SpinWheelDot>& type) {
    type.Field("count", &SpinWheelDot::count)
        .Field("unlitSprite", &SpinWheelDot::unlitSprite)
        .Field("litSprite", &SpinWheelDot::litSprite);
}

void SpinWheelDot::OnCreate() {
    image = Require<Image>();
    if (controller) return;
    // Set before the copies are made, so that a copy's own `OnCreate` stops at the check above
    // instead of placing more.
    controller = this;
    PlaceOthers();
}

void SpinWheelDot::PlaceOthers() {
    all = {*this};
    const Vec2 place = transform().position;
    for (int i = 1; i < count; ++i) {
        SpinWheelDot& dot = Instantiate(*this, object().parent());
        dot.index = i;
        dot.angle = static_cast<float>(i) / static_cast<float>(count);
        dot.transform().position = Direction(AngleOf(place) + dot.angle * 360) * Length(place);
        all.emplace_back(dot);
    }
}

void SpinWheelDot::OnEnable() {
    if (controller.get() == this) StartSequence(RunShow());
}

Sequence SpinWheelDot::RunShow() {
    static constexpr Rule kPatterns[] = {Blink, OneRunner, Alternate, TwoRunners};
    while (true) {
        for (const Rule pattern : kPatterns) {
            func = pattern;
            co_await RealSeconds(kPatternSeconds);
        }
        co_await Until(&IsWholeSecond);
        func = Fill;
        // Carries the time out of the window of 0.05 seconds either side of a whole second.
        // Without it the next wait could end at once and cut the fill off.
        co_await RealSeconds(kLeastFillSeconds);
        co_await Until(&IsWholeSecond);
    }
}

void SpinWheelDot::OnFrame() {
    state = func && func(*this, Time::RealNow());
    image->sprite = state ? litSprite : unlitSprite;
}

}  // namespace lark
