#pragma once

#include "match3/pieces/content/block.h"

namespace lark {

class Text;

/// A block that wears a number.
class CountingBlock : public IBlock {
public:
    static void Describe(Description<CountingBlock>& type);

    Handle<Text> counter;

protected:
    /// A number below 1 hides the counter.
    void ShowCount(int count);
    /// Frees its cell and plays "Destroying" to the end.
    Sequence Break();
};

}  // namespace lark
