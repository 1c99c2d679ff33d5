#pragma once

#include "rest/achievements/id_sender.h"

namespace lark::Pelmo {

class BurstBubble final : public IdSender<BurstBubble, JsonFormat_Bubble> {
public:
    BurstBubble();

    /// Sends `idBubble` as it is now.
    void SyncNewBubble() { Send({idBubble}); }

    static inline int idBubble = 0;
};

/// Merges the burst bubbles that the back end has recorded into the mirror file.
class BurstedBubbles final : public SyncEndpoint<BurstedBubbles> {
public:
    void SyncBurstedBubblesFromDB() { StartSequence(IESyncBurstedBubbles()); }
    bool GetBubbleData(std::string_view json);

private:
    Sequence IESyncBurstedBubbles();
};

}  // namespace lark::Pelmo
