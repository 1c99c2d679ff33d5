#pragma once

// For pieces that answer what is destroyed beside them.

namespace lark {

class ISlotContent;
class Slot;

/// Whether it is a chip on the board whose last hit came from a match.
bool IsMatchedChip(const ISlotContent& content);
/// The same, in that cell or in one of its four straight neighbours.
bool IsMatchedBeside(const ISlotContent& content, const Slot& slot);

}  // namespace lark
