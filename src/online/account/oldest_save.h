#pragma once

namespace lark {

/// Adds what the oldest kind of save file holds to the profile and the house, and deletes the file once that is
/// stored. Nothing is lowered by it. Gives whether there was a file to take in.
bool UpdateFileSave();

}  // namespace lark
