#pragma once

#include "rest/achievements/achievement_sender.h"

namespace lark::Pelmo {

class AnswerQuestion final : public AchievementSender<AnswerQuestion> {
public:
    /// Sends `idQuestion` and `answer` as they are now.
    void SyncNewAnswer() { Send({idQuestion, answer}); }

    static inline int idQuestion = 0;
    static inline bool answer = false;

private:
    Request RequestFor(Achievement entry) const override;
    bool Accept(std::string_view json, Achievement entry) override;
    std::vector<Achievement> Queued() const override;
    bool Enqueue(Achievement entry) override;
    void Dequeue(Achievement entry) override;
};

/// Merges the answers that the back end has recorded into the mirror file.
class AnsweredQuestions final : public SyncEndpoint<AnsweredQuestions> {
public:
    void SyncAnswersFromDB() { StartSequence(IESyncAnsweredQuestions()); }
    bool GetAnsweredQuestionData(std::string_view json);

private:
    Sequence IESyncAnsweredQuestions();
};

}  // namespace lark::Pelmo
