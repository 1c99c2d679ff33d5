#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace lark {

/// x runs to the right and y upwards, in the world and on the screen. Angles are degrees, counter-clockwise.
using Vec2 = glm::vec2;
/// For the few helpers that speak of a third axis: the engine itself draws on a plane.
using Vec3 = glm::vec3;

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// `t` is not clamped, so that an easing curve may overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// How far `value` lies from `from` towards `to`, in [0, 1].
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// `value` wrapped into [0, length).
inline float Repeat(float value, float length) {
    return value - std::floor(value / length) * length;
}

inline float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}

/// Turns the short way round.
inline float LerpAngle(float from, float to, float t) {
    return from + (Repeat(to - from + 180, 360) - 180) * t;
}

inline float Length(Vec2 vector) {
    return glm::length(vector);
}

inline float SquaredLength(Vec2 vector) {
    return glm::dot(vector, vector);
}

inline float Distance(Vec2 a, Vec2 b) {
    return Length(b - a);
}

inline bool IsZero(Vec2 vector) {
    return SquaredLength(vector) < 1e-10f;
}

/// Zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 vector) {
    return IsZero(vector) ? Vec2{} : vector / Length(vector);
}

inline Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

/// In [-180, 180], from the x axis.
inline float AngleOf(Vec2 vector) {
    return Degrees(std::atan2(vector.y, vector.x));
}

/// Turned by Euler angles in degrees: about z first, then x, then y, as a transform's rotation in three dimensions is.
inline Vec3 RotateByEuler(Vec3 point, Vec3 degrees) {
    const auto turn = [](float& a, float& b, float angle) {
        const float cos = std::cos(Radians(angle));
        const float sin = std::sin(Radians(angle));
        const float first = a * cos - b * sin;
        b = a * sin + b * cos;
        a = first;
    };
    turn(point.x, point.y, degrees.z);
    turn(point.y, point.z, degrees.x);
    turn(point.z, point.x, degrees.y);
    return point;
}

/// Lands exactly on `to` when it is within `step`.
inline float MoveTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    const float distance = Distance(from, to);
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

}  // namespace lark
