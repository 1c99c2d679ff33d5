#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace lark::tool {

// What a player can see and reach in the running scene.

/// Active, and neither faded out by a group nor shrunk to nothing. It may be covered, or scrolled out of view.
bool IsVisible(const Object& object);

/// The visible objects that a path names, in the order of the tree. In "Settings/Close" each name may lie at any
/// depth under the one before it, and "Card[2]" is the second visible object of that name. "Task12" is the row of
/// task 12 in the task window.
std::vector<Object*> FindVisible(std::string_view path);

/// Where on the screen a player would tap it.
Vec2 PlaceOf(const Object& object);
/// Why a tap at its place would not reach it; empty when it would.
std::string Obstacle(const Object& object);
/// The parts of the interface that listen to presses and would get one now.
std::vector<Object*> Tappables();

/// The visible texts on and under an object or, given null, in the whole scene.
std::vector<std::string> ShownTexts(const Object* within);

}  // namespace lark::tool
