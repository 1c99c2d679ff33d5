#pragma once

#include "rest/achievements/id_sender.h"

namespace lark::Pelmo {

class BurstBubble final : public IdSender<BurstBubble, JsonFormat_Bubble> {
public:
    static constexpr int MAX_ERROR_COUNT = 5;
    int errorCount = 0;
    static inline OnSyncSuccesfull SyncSuccessfull;
    static inline OnSyncSuccesfull SyncError;

    BurstBubble();

    /// Sends `idBubble` as it is now.
    void SyncNewBubble() { Send({idBubble}); }
    /// Copies an accepted bubble into the mirror file; `sent` is the bubble that the reply answers.
    bool GetBubbleData(std::string_view json, Achievement sent = {idBubble}) { return ReadReply(json, sent); }

    static inline int idBubble = 0;
    const std::string _URI_ANSWER_BUBBLES;
    std::string bubbleIdOnlyForTest = "5";

private:
    Sequence IESyncNewBubble(Achievement entry) { return Deliver(entry, &BurstBubble::GetBubbleData); }
    Sequence SendOne(Achievement entry) override { return IESyncNewBubble(entry); }
};

/// Merges the burst bubbles that the back end has recorded into the mirror file.
class BurstedBubbles final : public Component {
public:
    static constexpr int MAX_ERROR_COUNT = 5;
    int errorCount = 0;
    static inline OnSyncSuccesfull SyncSuccessfull;
    static inline OnSyncSuccesfull SyncError;

    void SyncBurstedBubblesFromDB() { StartSequence(IESyncBurstedBubbles()); }
    BurstedBubbles();
    bool GetBubbleData(std::string_view json);

    const std::string _URI_ANSWER_BUBBLES;

private:
    Sequence IESyncBurstedBubbles();
};

}  // namespace lark::Pelmo
