#pragma once

/// The places of the scenes in project.xml.
namespace lark::SceneIndex {

inline constexpr int kNone = -1;
inline constexpr int kMenu = 0;
inline constexpr int kIntro = 1;
inline constexpr int kHouseOne = 2;
inline constexpr int kHouseTwo = 3;
inline constexpr int kLevel = 4;

}  // namespace lark::SceneIndex
