#pragma once

#include "engine/ui/input_field.h"
#include "rest/frame/exchange.h"

namespace lark::Pelmo {

/// Sends the makers a message, and shows a banner that says whether it arrived.
class SendFeedback final : public Component {
public:
    static constexpr int MAX_ERROR_COUNT = 5;
    int errorCount = 0;
    static inline OnSyncSuccesfull SyncSuccessfull;
    static inline OnSyncSuccesfull SyncError;

    static void Describe(Description<SendFeedback>& type);

    /// Sends what the player wrote, and empties the field a while later.
    void FeedBackDB();
    /// Reports that the player has finished the game.
    void JuegoTerminado();
    void SendFeedbacktoDB() { sending_ = StartSequence(IESyncNewFeedback(feedback)); }
    void SyncFeedBack() { SendFeedbacktoDB(); }
    bool IsSending() const { return sending_.IsRunning(); }

    static inline std::string feedback;
    std::string Nombre;
    Handle<InputField> texto;
    Handle<Object> sccs;
    Handle<Object> error;

private:
    /// Fixed when the component is created.
    const std::string address_ = ApiAddress("/api/feedbacks");
    Sequence SendTyped();
    Sequence IESyncNewFeedback(std::string message);
    Sequence ShowBanner(Handle<Object> banner);

    Running sending_;
    Running typing_;
};

}  // namespace lark::Pelmo
