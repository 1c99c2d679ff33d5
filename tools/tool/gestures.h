#pragma once

#include "engine/scene/object.h"
#include "platform/random.h"
#include "tool/driver.h"
#include "tool/script.h"

namespace lark::tool {

/// The point that a word names: "120,-300", or the place of an object once it is at rest and within reach. Waits for
/// that, and scrolls to it. Throws `Failure` when it does not come.
Vec2 Reach(Driver& driver, const std::string& place);

bool QuitsTheGame(const Object* object);
/// One tap or drag at random, on anything but a button that quits the game.
void MonkeyAround(Driver& driver, RandomSource& random);

// Script commands.

void Tap(Driver& driver, Words arguments);
void Drag(Driver& driver, Words arguments);
void Press(Driver& driver, Words arguments);
void Move(Driver& driver, Words arguments);
void Wheel(Driver& driver, Words arguments);
void Monkey(Driver& driver, Words arguments);

}  // namespace lark::tool
